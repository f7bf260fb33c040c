/*
 * Reads the weighted reward table and deals from it in two stages. Getfivegoods draws a set of
 * distinct rows from the whole pool, and takePrize later picks one row of that set, again by
 * weight, and removes it. The caller passes in the randomness, so the same rolls give the same
 * result.
 */
#include "game/levelflow/card_pool.h"

#include "platform/numbers.h"
#include "wire/tables.h"

#include <pugixml.hpp>

#include <algorithm>
#include <numeric>

namespace iron {
namespace {

std::vector<RewardRow> readPool() {
    const pugi::xml_document table = wire::parsedTable("cards");
    std::vector<RewardRow> rows;
    for (const pugi::xml_node row : table.document_element().children()) {
        rows.push_back(
            {row.attribute("id").as_int(), row.attribute("num").as_int(), row.attribute("pro").as_double()});
    }
    return rows;
}

double totalWeight(const std::vector<RewardRow>& rows) {
    return std::transform_reduce(rows.begin(), rows.end(), 0.0, std::plus(), std::mem_fn(&RewardRow::weight));
}

} // namespace

const std::vector<RewardRow>& Getfanpaixml() {
    // Parsed on the first call only; the reference stays valid for the rest of the program.
    static const std::vector<RewardRow> pool = readPool();
    return pool;
}

std::vector<RewardRow> Getfivegoods(const std::function<int(int)>& roll) {
    const std::vector<RewardRow>& pool = Getfanpaixml();
    std::vector<bool> offered(pool.size());
    std::vector<RewardRow> offer;
    // The loop ends only at kCardCount rows, so the pool must hold at least that many.
    while (offer.size() < kCardCount) {
        const int rolled = roll(toInt(totalWeight(pool)));
        std::optional<std::size_t> found;
        double start = 0;
        // Keeps the last free row whose start is not above the roll. With weights 10, 20 and 30
        // the starts are 0, 10 and 30, so a roll of 15 finds the second row, or the first if the
        // second is taken. If both are taken, nothing is found and the loop rolls again.
        for (std::size_t row = 0; row < pool.size() && start <= rolled; start += pool[row++].weight) {
            if (!offered[row]) {
                found = row;
            }
        }
        if (found) {
            offered[*found] = true;
            offer.push_back(pool[*found]);
        }
    }
    return offer;
}

RewardRow takePrize(std::vector<RewardRow>& offer, double draw) {
    const double total = totalWeight(offer);
    double share = 0;
    auto won = std::ranges::find_if(
        offer, [&](const RewardRow& row) { return draw < (share += row.weight / total); });
    if (won == offer.end()) { // The shares fell short of 1 by a rounding error.
        won = std::ranges::max_element(offer, {}, &RewardRow::weight);
    }
    const RewardRow prize = *won;
    offer.erase(won);
    return prize;
}

} // namespace iron
