#pragma once

#include "game/skills/skill_slot.h"
#include "game/skills/skillxml.h"
#include "tinderbox/tb_entity.h"

#include <string>

namespace iron {

class BaseHeroEntity;

/// One skill of one hero: its level and what the skill table says of it. Those that are cast derive from
/// `CastSkill`.
class BaseSkill : public TBEntity {
public:
    /// Frames since the last cast that make every cooldown but the longest count as run out.
    static constexpr int kReadyFrames = 999;

    BaseSkill(BaseHeroEntity& owner, SkillSlot slot);

    BaseHeroEntity& hero; ///< Owns this skill.
    const SkillSlot slot;
    int level;                           ///< 0 (not learned) to `kMaxSkillLevel`.
    int currentCoolTimer = kReadyFrames; ///< Frames since the last cast; the hero counts them.

    /// Builds the effect's pictures, once the hero's assets are loaded.
    virtual void init() {}
    /// Casts it if it can be cast now.
    virtual bool play() { return false; }

    [[nodiscard]] int needMP() const { return row().needMp; }
    /// In frames. The player's skills cool down in mode 2 only, an opponent's always.
    [[nodiscard]] int coolDown() const;
    /// The force of one hit at the hero's present attack, with the skill at that level.
    [[nodiscard]] double damage(int atLevel) const;
    /// Frames that a buff lasts.
    [[nodiscard]] int durationTimer() const;
    /// The skill's own value. For most it is a share, which the table gives in per cent.
    [[nodiscard]] virtual double point() const { return row().point / 100.0; }

    [[nodiscard]] const std::string& skillName() const;
    [[nodiscard]] std::string totalDescription() const;
    [[nodiscard]] std::string nextDescription() const;
    /// Skill points for the next level; 0 at the last.
    [[nodiscard]] int requireGold() const { return nextRow().requireGold; }

    /// A skill outlives every world that it is cast in.
    void destroy() override {}

protected:
    [[nodiscard]] const SkillRow& row() const { return Skillxml::Getskillxml().row(id_, level); }

private:
    [[nodiscard]] const SkillRow& nextRow() const { return Skillxml::Getskillxml().row(id_, level + 1); }

    int id_;
};

} // namespace iron
