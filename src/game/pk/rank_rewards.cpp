/*
 * Turns a place on the ladder into newly made goods by finding its bracket in a reward table.
 */
#include "game/pk/rank_rewards.h"

#include "game/goods/getspecial.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {

std::vector<std::shared_ptr<BaseGoods>> dailyRankReward(int place) {
    const pugi::xml_document table = wire::parsedTable("pk_rank_rewards");
    // The first bracket whose `last` reaches the place wins, so their order matters. No match
    // gives a null node without children, and so an empty list.
    const pugi::xml_node bracket = table.document_element().find_child(
        [place](pugi::xml_node each) { return place >= 1 && place <= each.attribute("last").as_int(); });

    std::vector<std::shared_ptr<BaseGoods>> items;
    for (const pugi::xml_node row : bracket.children("eq"))
        if (auto item = Getspecial::Getgoods(row.attribute("id").as_int(), row.attribute("num").as_int()))
            items.push_back(std::move(item));
    return items;
}

} // namespace iron
