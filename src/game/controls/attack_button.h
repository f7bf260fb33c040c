#pragma once

#include "game/controls/base_button.h"
#include "platform/singleton.h"

namespace iron {

/// The pad at the lower right: attack, jump, the skills and the cavalry charge. It is built for one hero.
class AttackButton final : public BaseButton, public Singleton<AttackButton> {
public:
    void init();
    /// Redraws the anger gauge.
    void updateAp();
    /// Redraws the cavalry charge's gauge for a count of 0 to 3.
    void updateWanmaAp(int count);
    void reset() override;
    void update() override;
};

} // namespace iron
