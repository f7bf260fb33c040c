#pragma once

#include "game/bag/hero_screen.h"
#include "platform/singleton.h"

namespace iron {

/// The world of the skill screen, an overlay on the village or a stage.
class SkillPanel final : public PanelWorld, public Singleton<SkillPanel> {
    Ptr<TBEntity> makePanel() override;
};

} // namespace iron
