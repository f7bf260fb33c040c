#pragma once

#include "game/skills/cast_skill.h"

namespace iron {

/// A skill that is paid for with the whole anger bar, and fills the screen.
class AngerSkill : public CastSkill {
public:
    bool play() override;
    void removed() override;

protected:
    AngerSkill(BaseHeroEntity& owner, HeroActivityConsts animation, std::string_view sound);

    /// Lays the effect's 1024 units across the visible screen.
    void spanScreen();
    [[nodiscard]] double screenLeft() const;
};

/// 真龙破杀: Liu Bei vanishes, and a dragon crosses the screen in thirteen pictures.
class SkillLongNu final : public AngerSkill {
public:
    explicit SkillLongNu(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;
    void removed() override;

private:
    void showPicture(int number);

    std::vector<Ptr<Image>> skillVector_; ///< Picture n at n - 1.
    Ptr<Container> myShade_;
    int timer_ = 0; ///< Frames since his pose ended.
};

/// 怒斩天下: Guan Yu stands in a pillar of fire while blades sweep out to both sides.
class SkillNuZhan final : public AngerSkill {
public:
    explicit SkillNuZhan(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;

private:
    void scrollBackdrop();
    void raisePillar(Point feet);
    void sweepBlades(double centre);

    Ptr<Container> back0_;
    Ptr<Container> back1_;
    Ptr<Clip> blastMc_;
    Ptr<Clip> fireMc_;
    std::vector<Ptr<Image>> bladeArr_;
    int timer_ = 0; ///< Frames since his pose ended.
};

/// 风魔狂舞: Zhang Fei whirls while three waves of blasts run across the screen.
class SkillFengMo final : public AngerSkill {
public:
    explicit SkillFengMo(BaseHeroEntity& owner);
    void init() override;
    void added() override;
    void update() override;

private:
    static constexpr int kBlastCount = 6;

    void updateBlast(int index);

    Ptr<Clip> back_;
    Ptr<Clip> skillMc_;
    std::array<Ptr<Clip>, kBlastCount> blastArr_;
    int timer_ = 0;
};

} // namespace iron
