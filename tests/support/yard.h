#pragma once

#include "drive/hero_shortcut.h"
#include "game/controls/attack_button.h"
#include "game/controls/direction_button.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/enemy/combat.h"
#include "game/enemy/enemy_manager.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/stage/ground_block.h"
#include "platform/key.h"
#include "support/test_game.h"
#include "tinderbox/tb.h"

namespace iron {

/// A foe that stands still and notes the blows that it takes.
class Dummy final : public EnemyManager {
public:
    explicit Dummy(const Rect& area) { hitimage = addChild(makeHitBox(area)); }

    std::vector<Blow> blows; ///< Their force is as dealt: doubled already on a crit.

    void MosterState(EnemyState, double force, bool crit, std::optional<int> knockback, bool stun) override {
        blows.push_back({force, crit, knockback, stun});
    }
    void added() override {}
    void update() override {}
    void removed() override {}
};

/// The player's hero, with nothing worn or learned, alone on flat ground with the HUD and the pads.
class Yard : public TestGame {
public:
    static constexpr double kGround = 500;

    explicit Yard(int role, int level = 1) { bring(role, level); }

    /// Replaces the hero.
    void bring(int role, int level = 1) {
        drive::arriveAs(*this, role, 1);
        data().setLevel(level);
        enter();
    }

    /// Ends the running world and puts the hero down in a new one.
    void enter() {
        ChangeWorld::currentWorld = make<World>();
        TB::setWorld(ChangeWorld::currentWorld);
        step(6);
    }

    static BaseHeroEntity& hero() { return *Consts::hero; }
    static HeroData& data() { return hero().data; }

    /// By default it covers the screen, so that every blow reaches it.
    Dummy& addDummy(const Rect& area = {0, 0, 1200, kGround}) {
        const auto dummy = make<Dummy>(area);
        ChangeWorld::currentWorld->add(dummy);
        step();
        return *dummy;
    }

    void holdKey(int code, int frames = 1) {
        key(code, true);
        step(frames);
        key(code, false);
    }

    void waitUntilFree() {
        stepUntil([] { return hero().isFree(); }, "the hero to be free", 300);
    }

private:
    class World final : public BaseWorld {
    public:
        void begin() override {
            add(make<GroundBlock>(Rect{-200, kGround, 2000, 40}));
            hero().moveTo({400, kGround - hero().rect().bottom()});
            add(Consts::hero);
            add(HeadBase::getInstance());
            add(DirectionButton::getInstance());
            add(AttackButton::getInstance());
        }

        void end() override {
            if (!takePauseOnly())
                removeAll(true);
        }
    };
};

} // namespace iron
