/*
 * Translates a hero's state into the animation name his skeleton uses, by searching one table
 * whose rows hold a common name and optional exceptions for two roles.
 */
#include "game/hero/hero_activity.h"

#include "game/hero/hero_role.h"

namespace iron {
namespace {

using enum HeroActivityConsts;

struct Animation {
    HeroActivityConsts activity;
    std::string_view name;
    std::string_view guanName{}; ///< Where his skeleton names it differently.
    std::string_view zhangName{};
};

// Keep one row per activity, since the search stops at the first match.
constexpr Animation kAnimations[]{
    {REST, "休息"},
    {MOVE, "行走", {}, "走起"},
    {RUN, "跑", {}, "跑1"},
    {JUMP, "跳", {}, "跳1"},
    {DOUBLE_JUMP, "二级跳", {}, "二级跳1"},
    {DOWN, "下落"},
    {BEATTACK, "被打", {}, "被攻"},
    {DIE, "死亡"},
    {ATTACK1, "攻击1", {}, "攻击一"},
    {ATTACK2, "攻击2", "攻击二", "攻击二"},
    {ATTACK3, "攻击3", "attack3", "攻击三"},
    {ATTACK_JUMP, "跳攻", {}, "跳攻1"},
    {ATTACK_RUN, "跑攻"},
    {SKILL_LONGNU, "龙吐"},
    {SKILL_CISHA, "超刺杀斩"},
    {SKILL_HUIFU, "补血"},
    {SKILL_SHENJIA, "加防"},
    {SKILL_LEICI, "雷刺斩"},
    {SKILL_NUZHAN, "怒斩天"},
    {SKILL_WULI, "武力强化"},
    {SKILL_FENGHUO, "风火杀"},
    {SKILL_CHONGCI, "冲刺"},
    {SKILL_FEIFENG, "飞凤炸裂"},
    {SKILL_LIEDI, "地裂斩"},
    {SKILL_CHUANXIN, "穿心刺"},
    {SKILL_SHIXUE, "噬血"},
    {SKILL_SHENWU, "神武斩"},
    {SKILL_FENGMO, "风魔狂舞"},
};

} // namespace

std::string_view animationName(HeroActivityConsts activity, int role) {
    for (const Animation& animation : kAnimations) {
        if (animation.activity != activity)
            continue;
        // An empty exception falls through to the common name: ATTACK2 gives "攻击2" for Liu but
        // "攻击二" for Guan and Zhang, while ATTACK1 differs only for Zhang.
        if (role == kRoleGuan && !animation.guanName.empty())
            return animation.guanName;
        if (role == kRoleZhang && !animation.zhangName.empty())
            return animation.zhangName;
        return animation.name;
    }
    // NORMAL and ATTACK_SKILL have no row and end here with an empty name.
    return {};
}

} // namespace iron
