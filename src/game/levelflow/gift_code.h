#pragma once

#include "game/goods/reward_pool.h"

#include <string>
#include <string_view>

namespace iron {

/// The event that a code names, or nothing if it has not the form of one: any twelve characters, a digit
/// from 1 to 9, and that many more, which spell the event's id.
std::optional<int> giftEventId(std::string_view code);

/// The items of a text like "1001:500|1002:3|", less any that are malformed or count less than nothing.
std::vector<RewardRow> parseGoods(std::string_view text);

/// What the server says about a code. Its texts are JSON, and not to be trusted.
struct GiftAnswer {
    static constexpr int kAnyHero = 10000;

    /// The hero that the goods suit; nothing for a malformed answer.
    static std::optional<int> role(std::string_view answer);
    /// The sure goods of a claim, then those of the alternative that a uniform `draw` in [0, 1) picks;
    /// nothing for a malformed answer.
    static std::optional<std::vector<RewardRow>> goods(std::string_view answer, int playerRole, double draw);
};

} // namespace iron
