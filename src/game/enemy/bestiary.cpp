/*
 * Turns a type code into a finished enemy. A constant table pairs each code with a function that
 * makes one class, and `makeEnemy` searches it, builds the object and has it set up its
 * attributes. A new kind of enemy needs its header and a row in the table.
 */
#include "game/enemy/bestiary.h"

#include "game/boss/cat_king.h"
#include "game/boss/diao_chan.h"
#include "game/boss/dong_zhuo.h"
#include "game/boss/hua_xiong.h"
#include "game/boss/lu_bu.h"
#include "game/boss/wang_yun.h"
#include "game/boss/yan_liang.h"
#include "game/boss/zhang_bao.h"
#include "game/boss/zhang_jiao.h"
#include "game/boss/zhang_liang.h"
#include "game/boss/zhang_liao.h"
#include "game/enemy/beasts.h"
#include "game/enemy/rebels.h"
#include "game/enemy/soldiers.h"

namespace iron {
namespace {

// Gives every class a maker of the same signature, so that the table can hold plain function
// pointers.
template <class Kind>
Ptr<EnemyManager> build() {
    return make<Kind>();
}

struct Entry {
    int type;
    Ptr<EnemyManager> (*build)();
};

// A type code is the number in the class's name, except that the fifth dungeon calls `Enemy21` 211.
constexpr Entry kKinds[] = {
    {1, build<Enemy1>},   {2, build<Enemy2>},   {3, build<Enemy3>},    {4, build<Enemy4>},
    {5, build<Enemy5>},   {6, build<Enemy6>},   {7, build<Enemy7>},    {8, build<Enemy8>},
    {9, build<Enemy9>},   {10, build<Enemy10>}, {11, build<Enemy11>},  {12, build<Enemy12>},
    {13, build<Enemy13>}, {14, build<Enemy14>}, {15, build<Enemy15>},  {16, build<Enemy16>},
    {17, build<Enemy17>}, {19, build<Enemy19>}, {20, build<Enemy20>},  {21, build<Enemy21>},
    {22, build<Enemy22>}, {23, build<Enemy23>}, {24, build<Enemy24>},  {25, build<Enemy25>},
    {26, build<Enemy26>}, {27, build<Enemy27>}, {28, build<Enemy28>},  {29, build<Enemy29>},
    {30, build<Enemy30>}, {31, build<Enemy31>}, {35, build<Enemy35>},  {36, build<Enemy36>},
    {37, build<Enemy37>}, {38, build<Enemy38>}, {39, build<Enemy39>},  {40, build<Enemy40>},
    {51, build<Enemy51>}, {52, build<Enemy52>}, {211, build<Enemy21>},
};

} // namespace

Ptr<EnemyManager> makeEnemy(int type) {
    // The first match wins, so each code may stand in the table only once. Codes in the gaps, such
    // as 18, come back as null.
    const auto* entry = std::ranges::find(kKinds, type, &Entry::type);
    if (entry == std::end(kKinds))
        return nullptr;
    Ptr<EnemyManager> enemy = entry->build();
    // Called once the constructor is done, so that it meets the key and stats that constructors
    // such as `Enemy16` choose by stage.
    enemy->ToCreateattribute();
    return enemy;
}

} // namespace iron
