/*
 * Runs an item that lies in a stage, from its fall to its pickup or disappearance. Until it is
 * taken, each frame moves it down, counts its life and looks for a hero; afterwards each frame
 * only lifts and fades the icon.
 */
#include "game/goods/goods_drop.h"

#include "game/core/base_world.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/goods/base_goods.h"
#include "game/hero/base_hero_entity.h"

namespace iron {

namespace {

constexpr double kRisePerFrame = 4;
constexpr double kFadePerFrame = 0.02;
// From alpha 1 the fade takes about 35 frames, in which the icon rises some 140 units.
constexpr double kGoneBelowAlpha = 0.3;

} // namespace

FallingEntity::FallingEntity() {
    type = "goods";
    touchable = false;
}

void FallingEntity::added() {
    const int heroIndex = Consts::hero ? world->getChildIndex(*Consts::hero) : -1;
    // If the hero is not among the world's children, the entity keeps the place it was added at.
    if (heroIndex >= 0) {
        world->addChildAt(shared(), heroIndex + 1);
    }
}

void FallingEntity::natureDown() {
    // Moves before it speeds up: from rest in free air, three frames move it by 0, 2 and 4.
    y += downSpeed;
    if (const TBEntity* ground = collide("WALL")) {
        downSpeed = 0;
        // Puts the bottom edge on the top of the block, undoing any depth it sank in this frame.
        y = ground->y - height();
    } else {
        downSpeed += kGravity;
    }
}

GoodsDrop::GoodsDrop(Ptr<BaseGoods> item) : goods(std::move(item)) {
    addChild(goods->makeIcon());
}

Ptr<GoodsDrop> GoodsDrop::drop(Ptr<BaseGoods> item, Point at) {
    if (!item) {
        return nullptr;
    }
    auto entity = make<GoodsDrop>(std::move(item));
    entity->moveTo(at);
    ChangeWorld::currentWorld->add(entity);
    return entity;
}

void GoodsDrop::update() {
    if (isPickUp) {
        rise();
        return;
    }
    natureDown();
    if (++timer_ == kLifeFrames) {
        world->remove(*this, true);
    }
    hitHero();
}

void GoodsDrop::rise() {
    y -= kRisePerFrame;
    alpha -= kFadePerFrame;
    if (alpha < kGoneBelowAlpha) {
        world->remove(*this, true);
    }
}

void GoodsDrop::hitHero() {
    if (!goods->canBePickedUp()) {
        return;
    }
    TBEntity* taker = collide("hero", nullptr, "collipse");
    // The opponent gets a chance only when the player's hero is not touching the item.
    if (!taker && goods->opponentMayPickUp()) {
        taker = collide("HeroAI", nullptr, "collipse");
    }
    if (auto* hero = dynamic_cast<BaseHeroEntity*>(taker)) {
        // From the next frame on, `update` only calls `rise`, so the item is paid out once.
        isPickUp = true;
        goods->pickedUp(*hero);
    }
}

} // namespace iron
