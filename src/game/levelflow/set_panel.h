#pragma once

#include "game/bag/hero_screen.h"

namespace iron {

/// The settings: gift codes, sound, the walking control, and the ways out of a stage or a character.
class SetpanelDo final : public TBEntity {
public:
    void added() override;

private:
    void build();
    void addChoice(int place, const std::string& label, const std::string& emblem,
                   std::function<void()> onPress);

    Ptr<Container> choices_;
};

class SetPanel final : public PanelWorld, public Singleton<SetPanel> {
    Ptr<TBEntity> makePanel() override { return make<SetpanelDo>(); }
};

} // namespace iron
