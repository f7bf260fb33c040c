#pragma once

#include "game/skills/cast_skill.h"

namespace iron {

/// 风火杀: Guan Yu throws three wheels of fire, each spent on the first target that it meets.
class SkillFenghuosha final : public CastSkill {
public:
    explicit SkillFenghuosha(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;

private:
    void strikeFirstTarget(Clip& bullet, Target kind);

    std::array<Ptr<Clip>, 3> bulletArr_;
    int timerIndex_ = 0;
};

/// 冲刺斩: he gathers himself, then charges through a great slash. Only his blade hurts.
class SkillChongci final : public CastSkill {
public:
    explicit SkillChongci(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;

private:
    Ptr<Clip> skillMC_;
    double speed_ = 0;
};

/// 武力强化: a pose, after which his attack is raised for a while.
class SkillWuli final : public CastSkill {
public:
    explicit SkillWuli(BaseHeroEntity& owner);
    /// The factor on his attack.
    [[nodiscard]] double point() const override { return 1 + CastSkill::point(); }
    void update() override;
    void removed() override;
};

/// 飞凤炸裂: five bursts blossom before him.
class SkillFeiFeng final : public CastSkill {
public:
    explicit SkillFeiFeng(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;

private:
    std::array<Ptr<Clip>, 5> bursts_;
    int skillTimerIndex_ = 0;
};

} // namespace iron
