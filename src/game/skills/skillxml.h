#pragma once

#include <map>
#include <string>
#include <utility>

namespace iron {

/// One skill at one level. What a kind of skill has no use for is 0.
struct SkillRow {
    std::string name;
    std::string description;
    int requireGold = 0; ///< Skill points needed to reach this level.
    int damage = 0;      ///< Per cent of the hero's attack.
    int coolDown = 0;    ///< Seconds.
    int needMp = 0;
    int point = 0;         ///< The skill's own value: a per cent, or HP.
    int durationTimer = 0; ///< Seconds that a buff lasts.
};

/// The skill table, read once from the table "skills".
class Skillxml {
public:
    static const Skillxml& Getskillxml();

    /// A level without a row (0, or beyond the last) reads as zeros and empty texts.
    [[nodiscard]] const SkillRow& row(int skillId, int level) const;

private:
    Skillxml();

    std::map<std::pair<int, int>, SkillRow> rows_;
};

} // namespace iron
