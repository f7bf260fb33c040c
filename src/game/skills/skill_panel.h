#pragma once

#include "game/core/base_world.h"
#include "platform/singleton.h"

namespace iron {

/// The world of the skill screen, an overlay on the village or a stage.
class SkillPanel final : public BaseWorld, public Singleton<SkillPanel> {
public:
    void begin() override;
    void end() override;
};

} // namespace iron
