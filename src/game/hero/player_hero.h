#pragma once

#include "game/hero/base_hero_entity.h"

namespace iron {

class SkillWanma;

/// The hero that the pads and the keyboard steer.
class PlayerHero : public BaseHeroEntity {
protected:
    PlayerHero(int role, CoolTimers onEntry);

private:
    void handleInput() override;
    void move();
    void castHeldSkill();
    void callCavalry();
    void unleashAnger();

    Ptr<SkillWanma> cavalry_;
};

/// Makes a new level-1 hero of that role the player's: sets `Consts::hero` and `Consts::role`.
Ptr<BaseHeroEntity> createPlayerHero(int role);

} // namespace iron
