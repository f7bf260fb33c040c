/*
 * Reads the spawn rows of one stage from the "spawns" table into plain structs.
 */
#include "game/stage/spawn_table.h"

#include "platform/numbers.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {

std::vector<SpawnRow> spawnRows(int stageNumber) {
    const pugi::xml_document table = wire::parsedTable("spawns");

    std::vector<SpawnRow> rows;
    int position = 0;
    for (const pugi::xml_node block : table.document_element().children("level")) {
        // A block is found by its place, not by an attribute: the counter starts at 1, so stage
        // number 3 takes the third block.
        if (++position != stageNumber)
            continue;
        for (const pugi::xml_node point : block.children("point")) {
            // A missing attribute reads as 0. Whole numbers are read as doubles too and then go
            // through toInt().
            const auto real = [&point](const char* name) { return point.attribute(name).as_double(); };
            rows.push_back({.xPos = real("xPos"),
                            .yPos = real("yPos"),
                            .delay = toInt(real("delay")),
                            .type = toInt(real("type")),
                            .interval = real("interval"),
                            .stopPointIdx = toInt(real("stopPointIdx")),
                            .totalNum = toInt(real("totalNum"))});
        }
    }
    return rows;
}

} // namespace iron
