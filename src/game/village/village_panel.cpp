/*
 * Connects the village scene's named children to what they open. Once the panel is added, it takes
 * the shared village sprite as its child and looks up each button or touch spot by name. Buttons
 * cover the village with a freshly made overlay world, while the portal and the notice board call
 * plain functions. The notice also shows by itself on the first visit.
 */
#include "game/village/village_panel.h"

#include "game/assets/init_texture.h"
#include "game/assets/kit.h"
#include "game/controls/base_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/game_engine.h"
#include "game/hero/base_hero_entity.h"
#include "game/stage/loading_road.h"
#include "game/village/lottery.h"
#include "game/village/rank_list.h"
#include "game/village/sign_in.h"

namespace iron {
namespace {

constexpr int kSignInButtonLevel = 6;
constexpr Size kNoticeBox{640, 380};

// The board is added to the engine and not to the panel, so it is not one of the panel's children
// and has to remove itself.
void Lookproclamation() {
    const auto board = GameEngine::_instance->add<Container>();
    board->name = "notice";
    ui::shade(*board);
    const Point centre{Consts::viewWidth() / 2, Consts::viewHeight() / 2};
    const Rect sheet =
        ui::picture(*board, {.texture = "proclamation0000", .at = centre, .centred = true})->bounds();
    // Captures a plain reference, since a Ptr held by the board's own button would keep the board
    // alive in a circle. The button lives inside the board, so the reference holds when it is
    // pressed.
    ui::closeButton(*board, {sheet.right() - 34, sheet.y + 40},
                    [&board = *board] { board.removeFromParent(true); });
    ui::picture(*board, {.texture = "proclamationfont0000", .at = {centre.x, sheet.y + 56}, .centred = true});

    const auto field = board->add<Container>();
    field->moveTo({centre.x - kNoticeBox.width / 2, sheet.y + 110});
    // Text beyond the box is cut off here. With autoScale off, a long notice keeps its size of 26
    // instead of shrinking to fit.
    field->clipRect = Rect{0, 0, kNoticeBox.width, kNoticeBox.height};
    ui::label(*field, {.text = Consts::noticestr.empty() ? "暂无公告" : Consts::noticestr,
                       .box = kNoticeBox,
                       .size = 26,
                       .color = ui::colour::kInk,
                       .align = HAlign::Left,
                       .vAlign = VAlign::Top})
        ->style.autoScale = false;
}

void onEnter() {
    takeLoadingRoad(road::kLevelMap);
    resetPads();
}

} // namespace

VillagePanel::VillagePanel() {
    type = name = "villagepanel";
}

void VillagePanel::added() {
    const Container& scene = *addChild(InitTexture::villageSprite());
    opens<WorldLottery>(scene, "btnlottery", "WorldLottery");
    opens<WorldRankList>(scene, "btntop", "WorldRankList");
    opens<WorldSign>(scene, "btn_sign", "WorldSign");
    scene.getChildByName("btn_sign")->visible = Consts::hero->data.level() >= kSignInButtonLevel;
    onTouchBegan(scene, "enterpoint", onEnter);
    onTouchBegan(scene, "btn_proclamation", Lookproclamation);
    // The flag reads the other way round from its name: false until the notice has been shown,
    // true afterwards. The exchange sets it in the same step, so later visits skip the notice.
    if (!std::exchange(Consts::firstOpenGame, true)) {
        Lookproclamation();
    }
}

// Acts on the start of a touch only; without the phase check, the moves and the release of the
// same touch would run the action again.
void VillagePanel::onTouchBegan(const Container& scene, std::string_view child, void (*action)()) {
    scene.getChildByName(child)->touched.connect(*this, [action](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Began) {
            action();
        }
    });
}

template <class World>
void VillagePanel::opens(const Container& scene, std::string_view button, const std::string& worldName) {
    // The name is captured by value, because the string passed to this method is gone by the time
    // the button is pressed.
    scene.getChildByName<Button>(button)->pressed.connect(*this, [worldName] {
        const auto overlay = make<World>();
        overlay->name = worldName;
        ChangeWorld::cover(overlay);
    });
}

} // namespace iron
