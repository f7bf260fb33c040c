#pragma once

#include "game/hero/base_hero_entity.h"

#include <span>

namespace iron {

struct RankRecord;

/// The keys that an opponent presses for one frame.
struct AIInput {
    bool pressA = false; ///< Left.
    bool pressD = false; ///< Right.
    bool pressJ = false; ///< Attack.
    bool pressK = false; ///< Jump.
    bool pressU = false;
    bool pressI = false;
    bool pressO = false;
    bool pressL = false;
    bool pressSpace = false; ///< The anger skill.

    void clear() { *this = {}; }
    [[nodiscard]] bool presses(SkillSlot activeSlot) const;
};

/// An arena opponent: a hero like the player's who decides in one frame what he does in the next.
class HeroAIBase : public BaseHeroEntity {
public:
    void update() override;

protected:
    /// What sets one hero's way of fighting apart, besides when he wants his skills.
    struct Tactics {
        int role;
        double attSize; ///< He swings at a player who is nearer than this, and chases one who is farther.
        CoolTimers coolTimers;
        std::vector<SkillSlot> urgentSkills; ///< Tried, in this order, before anything else.
        std::vector<SkillSlot> otherSkills;  ///< Tried after moving, so never within reach of a swing.
    };

    explicit HeroAIBase(Tactics tactics);

    /// Presses the keys of the active skills, for a player that far away.
    virtual void chooseSkills(double dx, double dy) = 0;

    AIInput aiInput;

private:
    void aiHaneler();
    void handleInput() override;
    bool castFirstPressed(std::span<const SkillSlot> slots);
    void openHpSp();
    void updateHpSp();

    Tactics tactics_;
    Ptr<Container> hpSprite_; ///< His name and health, over his head.
    Ptr<Quad> hpBar_;
};

/// The hero that a rank record describes, with its level, skills and equipment, shown under `userId`.
/// Null when the record names no hero.
Ptr<BaseHeroEntity> makeOpponent(const RankRecord& record, const std::string& userId);

/// Gives `data` the level, culture and worn equipment of a rank record, and sums its figures from them.
void dressFromRecord(HeroData& data, const RankRecord& record);

} // namespace iron
