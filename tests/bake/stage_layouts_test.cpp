/*
 * Checks how the tops of overlapping blocks merge into one walkable line of ledges.
 */
#include "bake/svg/stage_layouts.h"

#include <gtest/gtest.h>

namespace iron::bake {
namespace {

TEST(StageLayouts, TheFloorIsPaintedOnTheHighestBlockAndOverCracks) {
    pugi::xml_document table;
    table.load_string(R"(<stage padDivisor="5">
        <block x="-50" y="600" width="200"/>
        <block x="100" y="500" width="100"/>
        <block x="180" y="550" width="120"/>
        <block x="300" y="550" width="100"/>
        <block x="402" y="590" width="98"/></stage>)");
    // Each ledge lies 90 above its block. From 100 to 150 two blocks overlap and the smaller y
    // wins; the gap from 400 to 402 is bridged by the ledge before it.
    const std::vector<Ledge> expected{{-50, 100, 510}, {100, 200, 410}, {200, 402, 460}, {402, 500, 500}};
    EXPECT_EQ(ledgesOf(table.document_element()), expected);
}

} // namespace
} // namespace iron::bake
