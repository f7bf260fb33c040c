#pragma once

#include "game/enemy/enemy_manager.h"

namespace iron {

/// The arena's sky lantern. It rises at a random place; either hero can bring it down with three hits, and
/// it leaves a potion. It is an enemy only so that blows find it.
class PKLamp final : public EnemyManager {
public:
    PKLamp();

    /// Every call is one hit, whatever its force.
    void MosterState(EnemyState state, double force, bool crit, std::optional<int> knockback,
                     bool stun) override;

    void added() override;
    void update() override;
    void removed() override {}
    void destroy() override { dispose(); }

private:
    enum class Flight { Hidden, Rising, Hit, Falling };

    Ptr<Clip> addClip(std::string_view prefix);
    void changeModel(Flight flight);
    void launch();
    void down(); // NOLINT(bugprone-virtual-near-miss): the lantern's own drop, apart from the foes' Down.

    Ptr<Clip> rise_;
    Ptr<Clip> hit_;
    Ptr<Clip> fall_;
    Flight flight_ = Flight::Hidden;
    int timer_ = 0; ///< Frames spent hidden.
};

} // namespace iron
