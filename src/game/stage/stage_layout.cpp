/*
 * Loads the stage layouts from the "stages" table and looks them up by one of their text fields.
 * The table is parsed once, on first use, and the list then stays unchanged, so a pointer from
 * findStage() can be kept while the game runs.
 */
#include "game/stage/stage_layout.h"

#include "game/controls/direction_button.h"
#include "wire/tables.h"

#include <pugixml.hpp>

namespace iron {
namespace {

Point positionOf(const pugi::xml_node& node) {
    return {node.attribute("x").as_double(), node.attribute("y").as_double()};
}

// Missing nodes and attributes read as empty text, 0 or false, so an incomplete row loads without
// an error.
StageLayout readStage(const pugi::xml_node& node) {
    const pugi::xml_node title = node.child("title");
    StageLayout stage{
        .key = node.attribute("key").value(),
        .scene = node.attribute("scene").value(),
        .world = node.attribute("world").value(),
        .levelIndex = node.attribute("levelIndex").as_int(),
        .music = node.attribute("music").value(),
        .padDivisor = node.attribute("padDivisor").as_double(),
        .backdrop = positionOf(node.child("backdrop")),
        .tiles = node.child("backdrop").attribute("tiles").as_int(),
        .title = {title.attribute("texture").value(), positionOf(title),
                  title.attribute("centred").as_bool()},
        .heroStart = positionOf(node.child("hero")),
    };
    for (const pugi::xml_node block : node.children("block")) {
        const Point corner = positionOf(block);
        stage.blocks.emplace_back(corner.x, corner.y, block.attribute("width").as_double(),
                                  block.attribute("height").as_double());
    }
    return stage;
}

std::vector<StageLayout> readStages() {
    const pugi::xml_document table = wire::parsedTable("stages");
    std::vector<StageLayout> stages;
    for (const pugi::xml_node node : table.document_element().children("stage"))
        stages.push_back(readStage(node));
    return stages;
}

} // namespace

double StageLayout::lift() const {
    // A pad 200 high with a divisor of 4 gives a lift of 50. The divisor must not be 0, which is
    // also what a missing attribute gives.
    return DirectionButton::getInstance().height() / padDivisor;
}

const std::vector<StageLayout>& stageLayouts() {
    static const std::vector<StageLayout> stages = readStages();
    return stages;
}

const StageLayout* findStage(std::string StageLayout::*field, std::string_view value) {
    // The caller names the field to compare, such as the key or the scene. If two stages share a
    // value, the first in the table wins.
    const auto found = std::ranges::find(stageLayouts(), value, field);
    return found != stageLayouts().end() ? &*found : nullptr;
}

} // namespace iron
