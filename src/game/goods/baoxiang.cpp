/*
 * Takes a chest through falling, waiting and open. It drops until it meets a wall, then waits for
 * the hero's touch, which swaps the box for turning rays and a card. One reward is drawn from the
 * current stage's pool, shown on the card and saved at once, and the chest removes itself when the
 * card has had its time.
 */
#include "game/goods/baoxiang.h"

#include "game/core/consts.h"
#include "game/goods/cacher_goods.h"
#include "game/goods/getspecial.h"
#include "game/goods/goods_drop.h"
#include "game/goods/reward_pool.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "tinderbox/tb_world.h"

#include <fmt/format.h>

namespace iron {

namespace {

constexpr int kChestFrames = 6;
constexpr double kChestFps = 3;
constexpr int kCardFrames = 60;
constexpr double kRaysRadiansPerFrame = 0.02;
/// The card stays this far below the top of the screen, however tall its glow.
constexpr double kCardTopMargin = 10;

Textures chestFrames() {
    Textures frames;
    // Texture names count from 1, not 0.
    for (int frame = 1; frame <= kChestFrames; ++frame) {
        frames.push_back(CacherGoods::get(fmt::format("宝箱{}", frame)));
    }
    return frames;
}

} // namespace

Baoxiang::Baoxiang() : boxMc_(add<Clip>(chestFrames(), kChestFps)) {
    name = "chest";
    touchable = false;
}

void Baoxiang::added() {
    boxMc_->start();
}

void Baoxiang::update() {
    if (pickUping_) {
        rays_->rotation += kRaysRadiansPerFrame;
        // The chest goes on the 61st update after opening, since the count must exceed 60.
        if (++framesOpen_ > kCardFrames) {
            world->remove(*this, true);
        }
    } else if (!hitwall_) {
        // Until the chest has landed, the hero's touch is not tested, so it cannot be opened in
        // the air.
        natureDown();
    } else if (collide("hero", boxMc_.get(), "collipse")) {
        open();
    }
}

void Baoxiang::natureDown() {
    // The wall is tested before the move, so the chest rests where the previous step left it.
    // Speed grows first, so the drops are one, two, then three times gravity.
    if (collide("WALL", boxMc_.get())) {
        hitwall_ = true;
        return;
    }
    downSpeed_ += FallingEntity::kGravity;
    y += downSpeed_;
}

void Baoxiang::open() {
    pickUping_ = true;
    boxMc_->halt();
    boxMc_->visible = false;

    rays_ = ui::picture(*this, {.texture = "faguan0000", .scale = 1.5});
    const double raysHeight = rays_->height();
    // The pivot goes to the middle so that update() turns the rays in place.
    rays_->centrePivot();
    rays_->moveTo(boxMc_->bounds().centre() - Point{0, raysHeight});

    const auto face = ui::picture(*this, {.texture = "pai0009", .scale = 0.8});
    face->moveTo({rays_->x - face->width() / 2, rays_->y - raysHeight / 2 + 50});
    // The card shows above the chest, but no higher than keeps it whole on screen.
    if (const double overTop = kCardTopMargin - (y + face->y); overTop > 0) {
        rays_->y += overTop;
        face->y += overTop;
    }
    // Passed after the shift, so that icon and label land on the card's final place.
    getAward(face->bounds());
}

void Baoxiang::getAward(const Rect& card) {
    const auto row = chooseReward(chestPool(Consts::ENEMYXML), Random::next());
    const auto goods = row ? Getspecial::Getgoods(row->id, row->count) : nullptr;
    // An empty draw or an item that cannot be made leaves the card blank. Past this test row is
    // set too, as goods are made from it alone.
    if (!goods) {
        return;
    }
    const auto icon = addChild(goods->makeIcon());
    ui::centreAt(*icon, {card.centre().x, card.y + 60});
    ui::label(*this, {.text = fmt::format("{}*{}", goods->displayName(), row->count),
                      .at = {card.centre().x - 53.5, card.y + 107},
                      .box = {107, 25},
                      .size = 15,
                      .color = 0xE2B497});
    Getspecial::Savegoods(goods);
}

} // namespace iron
