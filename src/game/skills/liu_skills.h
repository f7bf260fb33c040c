#pragma once

#include "game/skills/cast_skill.h"

namespace iron {

/// 超刺杀斩: Liu Bei dashes along a streak of light, and his sword cuts what he passes.
class SkillCiSha final : public CastSkill {
public:
    explicit SkillCiSha(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;

private:
    Ptr<Clip> skillMC_;
    double speed_ = 0;
};

/// 圣甲术: an aura, after which his defence is raised for a while.
class SkillShenJia final : public CastSkill {
public:
    explicit SkillShenJia(BaseHeroEntity& owner);
    /// The factor on his defence.
    [[nodiscard]] double point() const override { return 1 + CastSkill::point(); }
    void init() override;
    void added() override;
    void update() override;
    void removed() override;

private:
    void followHero();

    Ptr<Clip> skillMC_;
};

/// 恢复术: heals at once, and shows the amount rising.
class SkillHuiFu final : public CastSkill {
public:
    explicit SkillHuiFu(BaseHeroEntity& owner);
    /// In HP.
    [[nodiscard]] double point() const override { return row().point; }
    bool play() override;
    void update() override;

private:
    Ptr<TextField> pointText_;
};

/// 雷刺斩: once he has raised his sword, six bolts strike around him.
class SkillLeiCi final : public CastSkill {
public:
    explicit SkillLeiCi(BaseHeroEntity& owner);
    void init() override;
    bool play() override;
    void added() override;
    void update() override;
    void removed() override;

private:
    std::vector<Ptr<Clip>> bolts_;
};

} // namespace iron
