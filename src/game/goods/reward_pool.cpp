/*
 * Draws one row from a weighted table, and reads the table of a boss chest from XML.
 */
#include "game/goods/reward_pool.h"

#include "wire/tables.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace iron {

std::optional<RewardRow> chooseReward(std::span<const RewardRow> pool, double draw) {
    double remaining = 0;
    for (const RewardRow& row : pool) {
        remaining += row.weight;
    }
    // The walk goes down from the total. With weights 1 and 3, a draw of 0.8 gives 3.2, above the
    // 3 left after the first row, which wins; 0.75 gives exactly 3 and falls to the second.
    const double point = draw * remaining;
    std::optional<RewardRow> chosen;
    for (const RewardRow& row : pool) {
        if (row.weight <= 0) {
            continue;
        }
        // A draw of exactly 0 is above no boundary, and stays with the last row.
        chosen = row;
        remaining -= row.weight;
        if (point > remaining) {
            break;
        }
    }
    return chosen;
}

std::vector<RewardRow> chestPool(int stageNumber) {
    const pugi::xml_document table = wire::parsedTable("chest_pools");
    std::vector<RewardRow> pool;
    // A level without an element in the table yields a null node, which has no children to loop
    // over.
    for (const pugi::xml_node& row :
         table.document_element().child(fmt::format("level{}", stageNumber).c_str())) {
        pool.push_back(
            {row.attribute("id").as_int(), row.attribute("num").as_int(), row.attribute("pro").as_double()});
    }
    return pool;
}

} // namespace iron
