/*
 * Drives the window, tabs and framed boxes through a running test game, tapping or pressing them
 * as a player would and then checking what the callbacks counted and where things lie.
 */
#include "game/assets/kit.h"

#include "game/assets/framed_boxes.h"
#include "game/core/consts.h"
#include "game/core/game_engine.h"
#include "support/test_game.h"

namespace iron {
namespace {

Ptr<Container> topLayer() {
    return GameEngine::_instance->add<Container>();
}

TEST(Kit, TheLargestWindowFitsTheNarrowestScreenAndKeepsTouchesFromWhatIsBehind) {
    TestGame game({.size = {960, 640}});
    const auto layer = topLayer();
    int pressesBehind = 0;
    int closes = 0;
    ui::button(*layer, {.at = {-60, -10}}, [&] { ++pressesBehind; });
    // This first tap proves that the button really lies under the point; without it, the unchanged
    // count after the window opens would prove nothing.
    game.tap({4, 4});
    ASSERT_EQ(pressesBehind, 1);

    const auto window = ui::window(*layer, {.title = "背包", .size = {920, 570}}, [&] { ++closes; });
    game.tap({4, 4});
    game.press("closebtn");

    EXPECT_EQ(pressesBehind, 1);
    EXPECT_EQ(closes, 1);
    const Rect screen{0, 0, Consts::viewWidth(), Consts::viewHeight()};
    for (const char* name : {"closebtn", "title"}) {
        const Rect bounds = game.boundsOf(*game.find(name));
        // The intersection equals the bounds only when the whole control lies on the screen.
        EXPECT_EQ(bounds.intersection(screen), bounds) << name;
    }
}

TEST(Kit, TabsReportOnlyAChangeMadeByThePlayer) {
    TestGame game;
    std::vector<int> chosen;
    const auto tabs = ui::tabs(*topLayer(), {.labels = {"甲", "乙", "丙"}, .at = {100, 100}, .tabWidth = 90},
                               [&](int index) { chosen.push_back(index); });

    // The first tab is already chosen, so pressing 甲 reports nothing; 丙 reports 2 once, and its
    // second press is silent.
    for (const char* label : {"甲", "丙", "丙"}) {
        game.press(label);
    }
    // A selection made by code is silent too, and it makes the press on 乙 no change, so only 甲
    // adds a report, 0.
    tabs->select(1);
    game.press("乙");
    game.press("甲");

    EXPECT_THAT(chosen, testing::ElementsAre(2, 0));
    EXPECT_EQ(tabs->selected(), 0);
}

TEST(FramedBoxes, CoverTheAreasThatLayoutsCountOn) {
    TestGame game;
    EXPECT_EQ(GetWakongKuang(200, 100, 0xFFFFFF)->bounds(), Rect(0, 0, 200, 110));
    EXPECT_EQ(GetQuadKuang(200, 100, 0, 0xFFFFFF)->bounds(), Rect(0, 0, 210, 110));
    EXPECT_EQ(GetdiziKuang()->bounds(), Rect(0, 0, 100, 32));
}

} // namespace
} // namespace iron
