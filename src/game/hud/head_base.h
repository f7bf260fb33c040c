#pragma once

#include "platform/display.h"
#include "tinderbox/tb_entity.h"

namespace iron {

class Drawer;
class HeadPanel;
class HeroData;

/// The HUD: portrait, bars, combo counter and the drawer of screens. It polls nothing: whoever changes a
/// value calls the matching update, which shows the player's profile and does nothing before `init()`.
class HeadBase final : public TBEntity, public Singleton<HeadBase> {
public:
    /// Its place on the screen; in a stage the camera keeps it there.
    static constexpr double kHomeX = 10;
    static constexpr double kHomeY = 30;

    bool DoBigSkillHandler = false; ///< The portrait was touched: a request for the anger skill.

    void init();

    void updateHpText();
    void updateMpText();
    void updateExpText();
    void updateLvlText();
    void updateHeadAp();
    void updatevip();
    void updateMoneytxt();
    void updateFuhuotxt(); ///< The number of revives.

    /// Counts a hit of the player's on the combo counter, and gives him the anger that it earns.
    void countHit();
    /// Shows or hides the drawer and its button.
    void Displaybtn(bool show = false);

    /// A new mirrored panel for an arena opponent of that role. It belongs to the caller.
    static Ptr<HeadPanel> InitOtherhead(int role);

    void added() override;
    void update() override;
    /// The HUD outlives its worlds.
    void destroy() override {}

private:
    /// The player's profile, or null while there is nothing to show it on.
    [[nodiscard]] const HeroData* profile() const;
    void buildCombo();
    void updateCombo();
    void endCombo();

    Ptr<HeadPanel> headSprite_;
    Ptr<Drawer> shopsprite_;
    Ptr<Button> addbtn_;
    Ptr<Clip> vipmc_;
    Ptr<Container> combosprite_;
    Ptr<TextField> combotext_;
    int comboHits_ = 0;
    int timeforcombo_ = 0; ///< Frames since the last counted hit.
};

} // namespace iron
