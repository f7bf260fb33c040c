/*
 * Shows the player the outcome of a hit with rising damage numbers, health bars and a spark. A
 * number places itself clear of the others when it enters a world, then rises and fades until it
 * removes itself. Bars and sparks are used again, so they start afresh on entry: the spark replays
 * its clip and the boss bar refills.
 */
#include "game/enemy/hit_feedback.h"

#include "game/core/text_lift.h"
#include "game/enemy/all_enemies.h"
#include "game/enemy/enemy_manager.h"
#include "game/hud/head_base.h"
#include "platform/ui.h"
#include "tinderbox/tb_world.h"

#include <vector>

namespace iron {
namespace {

/// About what a number of a few digits fills of its field, and the height of its line.
constexpr double kNumberWidth = 70;
constexpr double kLineHeight = 28;

} // namespace

TextHp::TextHp(int damage)
    : text_(add<TextField>(kWidth, 40, std::to_string(damage),
                           TextStyle{.size = 30, .color = 0xFFFF00, .font = "numfont", .wrap = false})) {
    type = "textformosterhp";
    touchable = false;
}

void TextHp::added() {
    liftClear();
}

// Reads x and y as they are on entry, so the number must be in position before it is added to a
// world.
void TextHp::liftClear() {
    // A flurry of blows on a crowd gives many numbers at once, where the foes stand close.
    std::vector<TextSpot> others;
    for (const Ptr<TBEntity>& entity : world->getType(type)) {
        if (const auto* other = dynamic_cast<const TextHp*>(entity.get()); other && other != this)
            others.push_back({other->x, other->top()});
    }
    const double lifted = clearTop({x, top()}, others, kNumberWidth, kLineHeight);
    // top() is y plus the text's own offset, so the offset comes off again: a lifted top of 100
    // with the text at -8 needs y = 108.
    if (lifted != top())
        y = lifted - text_->y;
}

void TextHp::update() {
    constexpr double kGoneAlpha = 0.3;
    // The flag is shared by all numbers, so one already in flight changes pace with it. Unset, a
    // number that starts opaque rises for 30 updates, then loses 0.04 each time and goes on the
    // 48th.
    const bool lingers = EnemyManager::Isnotdefense;
    text_->y -= lingers ? 1 : 4;
    if (--framesBeforeFading_ < 0)
        text_->alpha -= lingers ? 0.02 : 0.04;
    if (text_->alpha <= kGoneAlpha)
        world->remove(*this, true);
}

HealthBar::HealthBar(std::string_view frameTexture, const Rect& fillArea, Color fillColor) {
    touchable = false;
    add<Image>(frameTexture);
    redhp_ = add<Quad>(fillArea.width, fillArea.height, fillColor);
    redhp_->moveTo({fillArea.x, fillArea.y});
}

MosterHp::MosterHp() : HealthBar("mosterhpbar0000", {2, 2, 49, 4}, 0xFF0000) {
    type = "mosterhp";
}

void MosterHp::added() {
    drawBehindHero(*this, 1);
}

BossHp::BossHp() : HealthBar("bosshpbar0000", {41, 10, 303, 15.5}, 0xCC0000) {
    ui::picture(*this, {.texture = "bosshpgloss0000", .at = {41, 10}});
    bossname = ui::label(*this, {.at = {92, -40},
                                 .box = {210, 60},
                                 .size = 30,
                                 .color = 0xFFFFCC,
                                 .vAlign = VAlign::Top,
                                 .outline = 2.5,
                                 .name = "bossname"});
}

void BossHp::added() {
    const HeadBase& hud = HeadBase::getInstance();
    // On a narrow screen the middle lies over the head panel.
    constexpr double kClearOfHeadPanel = 362;
    // With a HUD 1000 wide and a bar 400 wide the middle would be 300, so 362 is used instead.
    moveTo({hud.x + std::max((hud.width() - width()) / 2, kClearOfHeadPanel), hud.y + 30});
    setFill(1);
}

Beattackeffect::Beattackeffect() : clip_(addChild(AllEnemies::getMovie("Beattackeffects"))) {
    type = "beattackeffects";
    touchable = false;
    // A looping clip would not complete, and completion is what takes the spark out of the world.
    clip_->loop = false;
}

void Beattackeffect::added() {
    clip_->start();
    drawBehindHero(*this);
}

void Beattackeffect::update() {
    if (clip_->isComplete())
        world->remove(*this);
}

void Beattackeffect::removed() {
    clip_->halt();
}

} // namespace iron
