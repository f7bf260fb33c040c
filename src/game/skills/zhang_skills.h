#pragma once

#include "game/skills/cast_skill.h"

namespace iron {

/// A skill that Zhang Fei casts on the move: he keeps his pace while its clip travels ahead.
class StridingSkill : public CastSkill {
public:
    bool play() override;

protected:
    using CastSkill::CastSkill;

    void slideHero();
    /// One frame of the travelling clip: it hits, may end, and moves on.
    void travel(double speed);

    Ptr<Clip> skillMC;

private:
    int heroMove_ = 0; ///< 0 standing, 1 walking, 2 running.
};

/// 地裂斩: a wave of broken ground creeps forward.
class SkillLieDi final : public StridingSkill {
public:
    explicit SkillLieDi(BaseHeroEntity& owner);
    void init() override;
    void update() override;
};

/// 穿心刺: a thrust that shoots across the screen.
class SkillChuanXin final : public StridingSkill {
public:
    explicit SkillChuanXin(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;
};

/// 噬血: a roar, after which his blows heal him for a while.
class SkillShiXue final : public CastSkill {
public:
    explicit SkillShiXue(BaseHeroEntity& owner);
    void init() override;
    void update() override;
    void removed() override;

private:
    Ptr<Clip> skillMC_;
};

/// 神武斩: a slash that shakes the ground and may stun.
class SkillShenWu final : public CastSkill {
public:
    explicit SkillShenWu(BaseHeroEntity& owner);
    /// The chance to stun, in per cent.
    [[nodiscard]] double point() const override { return row().point; }
    void init() override;
    void added() override;
    void update() override;

private:
    [[nodiscard]] Blow blow() const override;

    Ptr<Clip> skillMC_;
};

} // namespace iron
