/*
 * Turns reward ids into items and grants items to the player's hero. An id is tried as a currency,
 * then as a stack for the bag, and last as an equipment id; each step returns null to pass it on.
 * Granting goes through the item's own `grantTo`, so nothing here needs to know what the item
 * does, and saving follows the grant so that the save includes it.
 */
#include "game/goods/getspecial.h"

#include "game/account/game_save_and_load.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/currencies.h"
#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/hero/base_hero_entity.h"
#include "platform/numbers.h"

namespace iron {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 11> kMaterialIds{{
    {1002, material::StarStone},
    {1003, material::Luckycharm},
    {1005, material::PaulCharm},
    {1006, material::Scroll},
    {1008, material::Potential},
    {1009, material::Pktoken},
    {1010, material::ThroughScroll},
    {1016, material::Soul},
    {1017, material::GoodLuckStone},
    {1018, material::PropsCharm},
    {1023, material::Baimatoken},
}};

/// The id of each kind's level 1; the higher levels follow it.
constexpr std::array<std::pair<int, GemKind>, 6> kGemIds{{
    {1040, GemKind::Jiahp},
    {1050, GemKind::Jiasudu},
    {1060, GemKind::Jiamp},
    {1070, GemKind::Jiagongji},
    {1080, GemKind::Jiafangyu},
    {1090, GemKind::Jiabaoji},
}};

/// The level that an id stands for in a run of seven, or 0 outside it.
int levelIn(int firstId, int id) {
    // From 1040, the id 1040 gives 1, 1046 gives 7 and 1047 gives 0. Callers treat 0 as no match.
    return id >= firstId && id < firstId + kMaxGemLevel ? id - firstId + 1 : 0;
}

std::shared_ptr<BaseGoods> makeCurrency(int id, int count) {
    if (id >= reward::kFirstVipCard && id <= reward::kLastVipCard) {
        // Id 1013 makes a card of grade 3. The count plays no part, so one reward is one card.
        return std::make_shared<VipCard>(id - reward::kFirstVipCard + 1);
    }
    switch (id) {
    case reward::kGold:
        return std::make_shared<Gold>(count);
    case reward::kReviveCoins:
        return std::make_shared<Resurrection>(count);
    // Both ids lead to the same item.
    case reward::kTickets:
    case reward::kGiftTickets:
        return std::make_shared<Tickets>(count);
    case reward::kPrestige:
        return std::make_shared<Prestige>(count);
    case reward::kExperience:
        return std::make_shared<Experience>(count);
    case reward::kHpPotion:
    case reward::kMpPotion:
        return std::make_shared<Potion>(id == reward::kHpPotion, count);
    default:
        return nullptr;
    }
}

std::shared_ptr<BaseGoods> makeStack(int id, int count) {
    for (const auto& [materialId, name] : kMaterialIds) {
        if (id == materialId) {
            return makeMeteria(name, count);
        }
    }
    for (const auto& [firstId, kind] : kGemIds) {
        // Level 0 counts as false, so the search goes on with the next kind.
        if (const int level = levelIn(firstId, id)) {
            auto gem = std::make_shared<Gem>(kind, level, count);
            // The gem's constructor fills only its own `gemLevel`; the inherited `level` has to be
            // set separately.
            gem->level = level;
            return gem;
        }
    }
    // Ids 2000 to 2006 give boxes of level 1 to 7.
    const int boxLevel = levelIn(reward::kFirstGemBox, id);
    return boxLevel > 0 ? std::make_shared<Hunshibox>(boxLevel, count) : nullptr;
}

} // namespace

std::shared_ptr<BaseGoods> Getspecial::Getgoods(int id, double count) {
    // The order matters: a reward id hides a catalog record with the same number.
    if (auto currency = makeCurrency(id, toInt(count))) {
        return currency;
    }
    if (auto stack = makeStack(id, toInt(count))) {
        return stack;
    }
    // Here the count picks the quality: 0 is the first in the record's list, and a number outside
    // the list draws one at random.
    return Equipment::create(id, toInt(count));
}

void Getspecial::Savegoods(const std::shared_ptr<BaseGoods>& item, bool save) {
    // Without a hero there is no profile to grant to, and nothing is saved either.
    if (!Consts::hero) {
        return;
    }
    if (item) {
        item->grantTo(Consts::hero->data);
    } else {
        // The player is told that the item was not found; a requested save still takes place.
        TipUtil::getTip1("没有找到要保存的物品");
    }
    if (save) {
        GameSaveAndLoad::getInstance().gameSave();
    }
}

} // namespace iron
