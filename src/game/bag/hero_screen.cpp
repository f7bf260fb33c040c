/*
 * Builds the frame that the hero screens have in common and the worlds that show them. The
 * constructor centres the window, shades what lies behind it and adds tabs, paper and close
 * button; a tab switches to another world through `ChangeWorld`. A subclass may add the purse,
 * whose texts are then read afresh at every update. On removal the HUD is refreshed, since gold or
 * stats may have changed meanwhile.
 */
#include "game/bag/hero_screen.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/framed_boxes.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"

namespace iron {

namespace {

struct Destination {
    const char* word; ///< Opens the names of its tab's pictures.
    const char* worldKey;
};

/// In the order of `HeroScreen::Tab`.
constexpr std::array kDestinations{
    Destination{"role", ChangeWorld::BACKPACK_WORLD},
    Destination{"bag", ChangeWorld::PACKAGEPANEL_WORLD},
    Destination{"skill", ChangeWorld::SKILLPANEL_WORLD},
    Destination{"forg", ChangeWorld::SMITHY_WORLD},
};

// The open tab is a plain picture and cannot be tapped; the others are buttons. `open` is the
// position in `kDestinations`, which is why its order has to match the enum.
void addTabRow(Container& screen, std::size_t open) {
    const ui::Grid row{
        .at = {168, HeroScreen::kPaper.y - 68}, .columns = kDestinations.size(), .step = {158, 0}};
    for (std::size_t i = 0; i < kDestinations.size(); ++i) {
        const std::string word = kDestinations[i].word;
        const Point at = row.cell(static_cast<int>(i));
        if (i == open) {
            ui::picture(screen, {.texture = word + "Up0000", .at = at});
        } else {
            ui::button(screen, {.at = at, .texture = word + "Down0000", .name = word + "Down"},
                       [i] { ChangeWorld::change(kDestinations[i].worldKey); });
        }
    }
}

} // namespace

HeroScreen::HeroScreen(Tab tab) {
    // Centres the design area: a view 200 wider than `GWidth` moves the screen 100 to the right.
    moveTo({(Consts::viewWidth() - Consts::GWidth) / 2, (Consts::viewHeight() - Consts::GHeight) / 2});
    // Moves the shade back by the screen's own offset, so that it starts at the corner of the view
    // and not of the window.
    ui::shade(*this, 0.45)->moveTo({-x, -y});
    addTabRow(*this, static_cast<std::size_t>(tab));
    addChild(GetImgKuang({kPaper.width, kPaper.height}))->moveTo({kPaper.x, kPaper.y});
    ui::closeButton(*this, {kPaper.right() - 4, kPaper.y + 2}, ChangeWorld::resume);
}

void HeroScreen::addPurse(Point at) {
    goldtxt_ = ui::currency(*this, ui::Currency::Gold, at + Point{0, 7}, {}, 190);
    goldtxt_->name = "goldtxt";
    tickettxt_ = ui::currency(*this, ui::Currency::Tickets, at + Point{210, 7}, {}, 170);
    tickettxt_->name = "tickettxt";
    updategoldtxt();
}

void HeroScreen::updategoldtxt() {
    // Both texts are made together in `addPurse`, so testing one is enough. The hero can be
    // missing too, and the old numbers then stay.
    if (goldtxt_ && Consts::hero) {
        goldtxt_->text = std::to_string(Consts::hero->data.money());
        tickettxt_->text = std::to_string(GameSaveAndLoad::getInstance().ticket());
    }
}

void HeroScreen::removed() {
    if (HeadBase* hud = HeadBase::existing()) {
        hud->updateMoneytxt();
        hud->updateHpText();
        hud->updateMpText();
    }
}

void PanelWorld::begin() {
    add(makePanel());
}

void PanelWorld::end() {
    // Undoes `begin`; otherwise the next opening would put a second panel on top of the first.
    removeAll(true);
}

} // namespace iron
