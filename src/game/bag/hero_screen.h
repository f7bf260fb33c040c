#pragma once

#include "game/core/base_world.h"
#include "platform/singleton.h"
#include "tinderbox/tb_entity.h"

namespace iron {

/// What the character screen, the bag, the skill screen and the smithy share: the window in the middle of
/// the screen, the row of tabs that leads from one to another, and the close button.
class HeroScreen : public TBEntity {
public:
    enum class Tab { Role, Bag, Skill, Smithy };

    /// The parchment, in the screen's own 960 x 640 coordinates.
    static constexpr Rect kPaper{30, 82, 900, 530};

    /// Shows the gold and tickets of the moment, if `addPurse` was called.
    void updategoldtxt();

    /// Keeps the purse up to date, since a ticket answer can come at any time.
    void update() override { updategoldtxt(); }
    /// Brings the HUD's gold and bars up to date.
    void removed() override;

protected:
    explicit HeroScreen(Tab tab);

    /// Shows the hero's gold and the ticket balance side by side, 380 x 44 from that corner.
    void addPurse(Point at);

private:
    Ptr<TextField> goldtxt_;
    Ptr<TextField> tickettxt_;
};

/// An overlay world that builds its panel at every opening and releases it at every closing.
class PanelWorld : public BaseWorld {
public:
    void begin() override;
    void end() override;

protected:
    virtual Ptr<TBEntity> makePanel() = 0;
};

} // namespace iron
