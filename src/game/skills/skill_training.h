#pragma once

// The rules of the skill screen: what learning, resetting and buying points cost and do.

namespace iron {

class BaseHeroEntity;
class BaseSkill;
class HeroData;

/// Below this level a reset is free, and no points are sold.
inline constexpr int kPaidTrainingLevel = 10;
inline constexpr int kMaxBoughtSkillPoints = 50;

bool canLearn(const BaseSkill& skill);
/// Does nothing unless `canLearn`.
void Learnskill(BaseSkill& skill);

bool hasLearnedAnything(const BaseHeroEntity& hero);
/// In gold; it grows with every paid reset of the day.
int resetCost(const HeroData& data);
/// Takes the cost and gives back every point spent. Does nothing when the gold is short.
void resetSkills(BaseHeroEntity& hero);

/// In gold; it grows with every point bought.
int skillPointPrice(const HeroData& data);
/// False, with nothing changed, when the hero may not or cannot buy one.
bool buySkillPoint(HeroData& data);

/// A hero who holds more points than he can have earned loses his skills and keeps what he has earned.
void enforcePointCap(BaseHeroEntity& hero);

} // namespace iron
