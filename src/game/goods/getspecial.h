#pragma once

#include "game/goods/base_goods.h"

namespace iron {

/// The reward ids that code names; the tables use many more.
namespace reward {
inline constexpr int kGold = 1001;
inline constexpr int kReviveCoins = 1004;
inline constexpr int kTickets = 1007;
inline constexpr int kFirstVipCard = 1011;
inline constexpr int kLastVipCard = 1015;
inline constexpr int kPrestige = 1019;
inline constexpr int kExperience = 1020;
inline constexpr int kHpPotion = 1021;
inline constexpr int kMpPotion = 1022;
inline constexpr int kFirstGemBox = 2000;
inline constexpr int kGiftTickets = 3000;
} // namespace reward

/// The reward registry: turns the ids of drop lists, shop rows and gift codes into items, and grants them.
class Getspecial {
public:
    /// A new item. An id that is no reward id is taken as a catalog id, with `count` as the quality index.
    /// Null when the catalog does not know it either: callers skip such a reward.
    static std::shared_ptr<BaseGoods> Getgoods(int id, double count);

    /// Grants the item to the player's hero, then saves. The item stays the caller's.
    static void Savegoods(const std::shared_ptr<BaseGoods>& item, bool save = true);
};

} // namespace iron
