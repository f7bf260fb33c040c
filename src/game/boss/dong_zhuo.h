#pragma once

#include "game/boss/boss.h"

namespace iron {

class Enemy39;

/// Dong Zhuo, the boss of level 9 and of the fourth dungeon. At half health he summons Lü Bu, and the exit
/// then waits for both their deaths.
class Enemy23 final : public Boss {
public:
    Enemy23();

    void added() override;
    void update() override;
    void removed() override;

private:
    Pattern choosePattern() override;
    Pattern summon();
    Pattern suction();
    Pattern batSwarm();
    Pattern tornado();
    void bringInLuBu();
    void launchTornado();
    void moveTornado();
    void strike();
    void EnemyDie() override;
    [[nodiscard]] bool opensExit() const override;

    Ptr<Clip> suctionClip_ = addAttack("Attack2");
    Ptr<Clip> tornadoClip_ = addAttack("Attack3");
    Ptr<Clip> batClip_ = addAttack("Attack4");
    Ptr<Clip> summonClip_ = addAttack("Attack5");
    Ptr<Clip> deathOverlay_ = addEffect("Level9BossAttack5");
    Ptr<Clip> suctionEffect_ = addEffect("Level9BossAttack2Sword");
    Ptr<Clip> tornadoCast_ = addEffect("Level9BossAttack3Sword1");
    Ptr<Clip> frontBats_ = addEffect("Level9BossAttack4sword", 1, Playback::Loop);
    Ptr<Clip> backBats_ = addEffect("Level9BossAttack4sword", 1, Playback::Loop);
    Ptr<Clip> summonEffect_ = addEffect("Level9BossAttack5Sword", 1, Playback::Loop);
    Ptr<Enemy17Lang> tornado_ = addHolder("longjuan");
    Ptr<Clip> tornadoPicture_;

    Cooldown suction_ = cooldown(400);
    Cooldown batSwarm_ = cooldown(10);
    /// His tornado, bats and summon all draw on it, so each cuts the others short.
    int power_ = 0;
    double tornadoSpeed_ = 0;
    Cadence tornadoBeat_{5};
    Cadence batBeat_{13}; ///< Counts frames of contact, from one swarm to the next.
    bool batsHaveBitten_ = false;
    bool hasSummoned_ = false;
    Ptr<Enemy39> luBu_;
};

} // namespace iron
