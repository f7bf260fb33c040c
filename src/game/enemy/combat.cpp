/*
 * Gathers small helpers for enemy code: rolls, effects on the hero, the edges of the view, and the
 * showing and hiding of clips. They keep no state and read `Consts::hero` and
 * `ChangeWorld::currentWorld`. Only `touchesHero` and `drawBehindHero` check that there is a hero;
 * the others that use him need him to exist.
 */
#include "game/enemy/combat.h"

#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "platform/random.h"

namespace iron {

bool chance(double probability) {
    return Random::next() < probability;
}

int randomUpTo(int most) {
    return Random::below(most + 1);
}

Point heroCentre() {
    return Consts::hero->body().centre();
}

bool touchesHero(const Node& area) {
    const Ptr<BaseHeroEntity>& hero = Consts::hero;
    if (!hero || !hero->parent() || !hero->collipse)
        return false;
    return area.getBounds(nullptr).intersects(hero->collipse->getBounds(nullptr));
}

void hurtHero(double raw, int fixed) {
    Consts::hero->beAttack(raw, fixed);
}

void shoveHero(double distance) {
    double& x = Consts::hero->x;
    // Only the edge ahead is tested. With the left edge at 0, a shove of -30 from 10 stops at 0.
    if (distance < 0)
        x = std::max(x + distance, viewLeft());
    else if (distance > 0)
        x = std::min(x + distance, viewRight());
}

double viewLeft() {
    // The world moves left as the view advances, so a world at -300 puts the left edge at 300.
    return -ChangeWorld::currentWorld->x;
}

double viewRight() {
    return viewLeft() + Consts::viewWidth();
}

void drawBehindHero(Node& node, int extra) {
    Container* world = node.parent();
    if (!world || !Consts::hero)
        return;
    const int heroIndex = world->getChildIndex(*Consts::hero);
    // The bottom place belongs to the backdrop.
    if (heroIndex > extra)
        world->addChildAt(node.shared(), heroIndex - extra);
}

Ptr<Quad> makeHitBox(const Rect& area) {
    auto box = make<Quad>(area.width, area.height);
    box->moveTo({area.x, area.y});
    box->alpha = 0;
    return box;
}

void startClip(Clip& clip) {
    clip.visible = true;
    clip.start();
}

void stopClip(Clip& clip) {
    clip.visible = false;
    clip.halt();
}

} // namespace iron
