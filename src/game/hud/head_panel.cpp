/*
 * Builds the portrait panel, either the player's or the mirrored one of an arena opponent, and
 * shows values on its gauges. Both builders place the background first, so that bars, captions and
 * portrait lie on top of it, and share the same helpers. A gauge pairs a bar, scaled by its share,
 * with a text, and Gauge::show() sets the two together.
 */
#include "game/hud/head_panel.h"

#include "game/hero/hero_role.h"
#include "platform/asset_manager.h"
#include "platform/numbers.h"
#include "platform/ui.h"

#include <algorithm>

namespace iron {
namespace {

// By role.
constexpr Point kPlayerPortraits[kRoleCount]{{20.05, -16}, {12.05, -10}, {19.05, -5}};
// Indexed by role like the player's table, so a role must be from 0 to kRoleCount - 1.
constexpr Point kOpponentPortraits[kRoleCount]{{330.05, 8}, {340.65, 11.35}, {329.05, 15}};

constexpr double kTextSize = 15;
constexpr double kTextOutline = 2;

} // namespace

void Gauge::show(double current, double total) const {
    // The test keeps a total of 0 from being a divisor and gives an empty bar. The cast keeps the
    // fraction: 45 of 60 is 0.75, where whole numbers would give 0.
    const double share = toInt(total) > 0 ? static_cast<double>(toInt(current)) / toInt(total) : 0;
    // An emergency heal can lift the HP above its total, but the bar stays in its frame.
    bar->scaleX = std::clamp(share, 0.0, 1.0);
    text->text = std::to_string(toInt(current)) + "/" + std::to_string(toInt(total));
}

HeadPanel::HeadPanel(int role, Side side) {
    if (side == Side::Player)
        buildPlayer(role);
    else
        buildOpponent(role);
}

void HeadPanel::buildPlayer(int role) {
    ui::picture(*this, {.texture = "background0000", .at = {0, -20}});
    hp = addGauge("hp", "healthPointBar0000", {127.2, 3.8}, {136, 2});
    mp = addGauge("mp", "manaPointBar0000", {126.2, 34.4}, {136, 32});
    exp = addGauge("exp", "experiencePointBar0000", {126.2, 61}, {136, 61});
    addCaption("HP", {126, 2});
    addCaption("MP", {126, 32});
    addCaption("EXP", {126, 61});
    addPortrait(role, kPlayerPortraits[role], {83, 80});
}

// Has no experience gauge, so only hp and mp may be shown on an opponent's panel.
void HeadPanel::buildOpponent(int role) {
    touchable = false;
    ui::picture(*this, {.texture = "background10000"});
    hp = addGauge("hp", "healthPointBar0000", {11.8, 49}, {10, 46.3});
    mp = addGauge("mp", "manaPointBar0000", {10.7, 79}, {10, 76.7});
    for (const auto& bar : {hp.bar, mp.bar}) {
        // Puts the pivot on the bar's right edge, so that it shrinks towards the right. Moving x
        // by the same amount keeps the bar in place: one 160 wide at 11.8 gets a pivot of 160 and
        // an x of 171.8.
        bar->pivotX = bar->width();
        bar->x += bar->pivotX;
    }
    addCaption("HP", {180, 46.3});
    addCaption("MP", {180, 76.7});
    addPortrait(role, kOpponentPortraits[role], {215, 101});
    // Flips only the portrait; the level text is a child of the panel and stays readable.
    head->scaleX = -1;
}

// The bar takes the gauge's name and the text adds "txt" to it, as in "hp" and "hptxt".
Gauge HeadPanel::addGauge(const std::string& gaugeName, std::string_view texture, Point barAt, Point textAt) {
    return {.bar = ui::picture(*this, {.texture = std::string(texture), .at = barAt, .name = gaugeName}),
            .text = ui::label(*this, {.text = "0/0",
                                      .at = textAt,
                                      .box = {200, 30},
                                      .size = kTextSize,
                                      .outline = kTextOutline,
                                      .name = gaugeName + "txt"})};
}

void HeadPanel::addCaption(const std::string& caption, Point at) {
    ui::label(*this,
              {.text = caption, .at = at, .box = {40, 30}, .size = kTextSize, .outline = kTextOutline});
}

void HeadPanel::addPortrait(int role, Point at, Point levelAt) {
    // The role's word followed by "head" names the textures; their frames are the faces that
    // HeadBase switches between.
    head = add<Clip>(assets().textures(std::string(heroRole(role).word) + "head"));
    head->name = "head";
    head->moveTo(at);
    // Left empty here: whoever owns the panel fills in the level, as HeadBase::updateLvlText()
    // does.
    lvltxt =
        ui::label(*this, {.at = levelAt, .box = {50, 40}, .size = 35, .font = "combofont", .name = "lvltxt"});
}

} // namespace iron
