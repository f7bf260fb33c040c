/*
 * Turns a row of the stage table into variables that drawings can use. ledgesOf() merges the
 * stage's blocks into one outline from left to right, and bindStageLayout() numbers its pieces
 * from 0 and adds the position and size of the backdrop.
 */
#include "bake/svg/stage_layouts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

namespace iron::bake {
namespace {

/// The direction pad's height, by a share of which the game lifts every stage.
constexpr double kPadHeight = 450;
constexpr double kTileWidth = 1024;

// The divisor stands on the parent element and counts as 1 if absent: y = 900 with padDivisor 3
// gives 900 - 150 = 750.
double screenY(pugi::xml_node placed) {
    return placed.attribute("y").as_double() -
           kPadHeight / placed.parent().attribute("padDivisor").as_double(1);
}

std::optional<double> highestAt(const std::vector<Ledge>& blocks, double x) {
    std::optional<double> level;
    for (const Ledge& block : blocks) {
        // The right end is excluded, so where two blocks touch only the one that starts there
        // counts.
        if (block.from <= x && x < block.to) {
            // Y grows downwards, so the highest block has the smallest level.
            level = std::min(block.level, level.value_or(block.level));
        }
    }
    return level;
}

} // namespace

std::vector<Ledge> ledgesOf(pugi::xml_node stage) {
    std::vector<Ledge> blocks;
    std::set<double> ends;
    for (const pugi::xml_node block : stage.children("block")) {
        const double x = block.attribute("x").as_double();
        blocks.push_back({x, x + block.attribute("width").as_double(), screenY(block)});
        ends.insert({x, blocks.back().to});
    }
    std::vector<Ledge> ledges;
    // The level can change only at a block's end. Blocks 0 to 100 at level 50 and 110 to 200 at
    // level 30 give ledges 0 to 110 and 110 to 200.
    for (const double x : ends) {
        if (!ledges.empty()) {
            ledges.back().to = x;
        }
        // A crack between two blocks is too narrow to fall into, so it is painted over.
        const std::optional<double> level = highestAt(blocks, x);
        if (level && (ledges.empty() || ledges.back().level != *level)) {
            // Starts with no width; the next end in the set extends it.
            ledges.push_back({x, x, *level});
        }
    }
    return ledges;
}

void bindStageLayout(pugi::xml_node stage, Variables& variables) {
    const pugi::xml_node backdrop = stage.child("backdrop");
    const double tiles = backdrop.attribute("tiles").as_double();
    variables.set("stripX", backdrop.attribute("x").as_double());
    variables.set("stripY", screenY(backdrop));
    variables.set("stripTiles", tiles);
    variables.set("stripWidth", tiles * kTileWidth);

    const std::vector<Ledge> ledges = ledgesOf(stage);
    for (std::size_t i = 0; i < ledges.size(); ++i) {
        variables.set(fmt::format("from{}", i), ledges[i].from);
        variables.set(fmt::format("to{}", i), ledges[i].to);
        variables.set(fmt::format("level{}", i), ledges[i].level);
    }
}

} // namespace iron::bake
