#pragma once

#include "game/hero/base_hero_entity.h"

namespace iron {

/// A skill that is cast. It is its own effect: a cast adds it to the world, and the hero is busy until it
/// has left again. Its pictures are built once and serve every cast.
class CastSkill : public BaseSkill {
public:
    /// Refused, with nothing spent, when it is not learned, not paid for, cooling down or still running.
    bool play() override;
    /// Also when the world ends under it: takes the pictures off and frees the hero.
    void removed() override;

protected:
    /// `sound` plays at the cast; it may be empty.
    CastSkill(BaseHeroEntity& owner, SkillSlot place, HeroActivityConsts animation, std::string_view sound);

    /// Asks the world to take the effect out at the end of this frame.
    void finish();
    /// Shows a clip in the effect and plays it from its first frame.
    void start(const Ptr<Clip>& clip);
    /// Mirrors the effect with the hero, and stands it at one of two places.
    void faceWithHero(double xFacingRight, double xFacingLeft);
    void holdCamera(bool still);

    [[nodiscard]] bool isPoseOver() const;
    /// The frame of the hero's animation, which counts from 0 again after its blend-in and at its end.
    [[nodiscard]] int poseFrame() const;
    /// A pose that is over has reached every frame, so that no effect waits for ever under the shorter
    /// pose of a skill cast in the same frame.
    [[nodiscard]] bool poseReached(int frame) const { return isPoseOver() || poseFrame() >= frame; }

    /// Hits the foes in `area`, then the rival, each only once in a cast.
    void sweep(const Node* area);
    /// The same, whether or not they have been hit before.
    void sweepAgain(const Node& area);
    /// One hit, with its own roll for a crit.
    [[nodiscard]] virtual Blow blow() const;

private:
    HeroActivityConsts animation_;
    std::string_view sound_;
    HitList attArr_;
    /// The skill screen can reset the skills over a paused stage, and a cast that was paid for keeps its
    /// strength.
    int castLevel_ = 0;
};

} // namespace iron
