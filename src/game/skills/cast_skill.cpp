/*
 * Carries a cast from start to end. play() checks, pays and adds the effect to the world; update()
 * in the derived classes hits through sweep() and at last calls finish(); removed() then cleans up
 * and frees the hero. One hit list serves all sweeps of a cast and is emptied on removal, so the
 * next cast can hit the same targets again.
 */
#include "game/skills/cast_skill.h"

#include "game/assets/sound_manager.h"
#include "game/core/change_world.h"
#include "platform/numbers.h"
#include "skeleton/armature.h"

namespace iron {
namespace {

void haltClips(Node& node) {
    if (auto* clip = dynamic_cast<Clip*>(&node))
        clip->halt();
    else if (const auto* group = dynamic_cast<Container*>(&node))
        for (const auto& child : group->children())
            haltClips(*child);
}

} // namespace

CastSkill::CastSkill(BaseHeroEntity& owner, SkillSlot place, HeroActivityConsts animation,
                     std::string_view sound)
    : BaseSkill(owner, place), animation_(animation), sound_(sound) {}

bool CastSkill::play() {
    // MP equal to the cost is enough. A world that is still set means the last cast has not left
    // yet.
    if (level == 0 || needMP() > hero.data.currentMP() || currentCoolTimer < coolDown() || world)
        return false;
    currentCoolTimer = 0;
    castLevel_ = level;
    hero.data.setCurrentMP(hero.data.currentMP() - needMP());
    hero.beginCast(animation_);
    if (!sound_.empty())
        SoundManager::play(sound_);
    ChangeWorld::currentWorld->add(*this);
    return true;
}

void CastSkill::removed() {
    // This walks the children, so it has to come before they are taken off.
    haltClips(*this);
    removeChildren();
    attArr_.clear();
    hero.endCast();
}

void CastSkill::finish() {
    world->remove(*this);
}

void CastSkill::start(const Ptr<Clip>& clip) {
    addChild(clip)->start();
}

void CastSkill::faceWithHero(double xFacingRight, double xFacingLeft) {
    scaleX = hero.facing();
    x = hero.itemData.isRihgt ? xFacingRight : xFacingLeft;
}

void CastSkill::holdCamera(bool still) {
    static_cast<BaseWorld*>(world)->isNotShake = !still;
}

bool CastSkill::isPoseOver() const {
    return !hero.isCasting() || hero.itemData.myHero->animation.isComplete;
}

int CastSkill::poseFrame() const {
    return toInt(hero.itemData.myHero->animation.currentFrame);
}

Blow CastSkill::blow() const {
    return {.force = damage(castLevel_), .crit = rollCrit(hero)};
}

void CastSkill::sweep(const Node* area) {
    // Callers pass hero.weapon() straight in, and a null one hits nothing.
    if (!area)
        return;
    for (const Target kind : kTargets) {
        for (const auto& target : targetsTouching(hero, kind, *area))
            if (!isSlain(*target, kind) && attArr_.add(target))
                strike(*target, kind, blow());
        hero.attackThing();
    }
}

void CastSkill::sweepAgain(const Node& area) {
    attArr_.clear();
    sweep(&area);
}

} // namespace iron
