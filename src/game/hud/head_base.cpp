/*
 * Keeps the player's HUD in step with his profile. init() builds the children once, added()
 * refreshes them whenever the HUD enters a world, and between those the game calls the matching
 * update method after changing a value. update() itself only moves the drawer and ages the combo.
 * The portrait's frame is shared by the HP and the anger updates, with the furious face taking
 * precedence.
 */
#include "game/hud/head_base.h"

#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/drawer.h"
#include "game/hud/head_panel.h"
#include "game/levelflow/stage_counters.h"
#include "platform/asset_manager.h"
#include "platform/ui.h"

#include <algorithm>

namespace iron {
namespace {

constexpr double kWoundedBelow = 0.3; ///< Of the total HP.
constexpr int kComboHoldFrames = 70;
constexpr double kAngerPerHit = 1.5;
/// The easiest mode earns no anger from hits.
constexpr int kModeWithoutAnger = 1;
constexpr double kBarsRight = 345; ///< Where the hero's bars end, with a little room, from the HUD's left.

} // namespace

void HeadBase::init() {
    // The portrait panel marks the HUD as built, so a second call changes nothing.
    if (headSprite_)
        return;
    type = "statusbar";
    moveTo({kHomeX, kHomeY});

    headSprite_ = add<HeadPanel>(Consts::role, HeadPanel::Side::Player);
    // Or-ing keeps the request when later phases of the same touch arrive; plain assignment would
    // erase it before PlayerHero::unleashAnger() takes it.
    headSprite_->head->touched.connect(*this, [this](const TouchEvent& event) {
        DoBigSkillHandler |= event.touch.phase == TouchPhase::Began;
    });
    shopsprite_ = add<Drawer>();
    shopsprite_->moveTo({Consts::viewWidth() - 70, -5});
    // The room between the hero's bars and the drawer's right edge: on a view 800 wide, 800 - 70 -
    // 345 = 385.
    shopsprite_->fitWithin(Consts::viewWidth() - 70 - kBarsRight);
    vipmc_ = add<Clip>(assets().textures("vipicon"));
    vipmc_->moveTo({136, 90});
    buildCombo();
    addbtn_ = ui::button(*this,
                         {.at = {Consts::viewWidth() - 120, -10},
                          .texture = "addbtn0000",
                          .downTexture = "addbtn0001",
                          .name = "addbtn"},
                         [this] { shopsprite_->toggle(); });
    updateFuhuotxt();
}

void HeadBase::buildCombo() {
    combosprite_ = add<Container>();
    combosprite_->moveTo({100, 154});
    // Not touchable, so the counter does not take touches meant for what lies beneath it.
    combosprite_->touchable = combosprite_->visible = false;
    ui::picture(*combosprite_, {.texture = "combo0000", .scale = 1.2});
    combotext_ =
        ui::label(*combosprite_, {.box = {130, 60}, .size = 60, .font = "combofont", .name = "combotext"});
    combotext_->centrePivot();
    combotext_->moveTo({65, 30});
}

// Null before init() or without a hero. The update methods rely on this one test for both the
// children and the data.
const HeroData* HeadBase::profile() const {
    return headSprite_ && Consts::hero ? &Consts::hero->data : nullptr;
}

void HeadBase::added() {
    moveTo({kHomeX, kHomeY});
    if (!profile())
        return;
    updateHpText();
    updateExpText();
    updateLvlText();
    updateMpText();
    updatevip();
    // A combo does not carry over into the next world. Ending it here leaves the best combo
    // unrecorded, unlike the normal end in updateCombo().
    endCombo();
    shopsprite_->stopMoving();
}

void HeadBase::update() {
    if (!headSprite_)
        return;
    shopsprite_->update();
    if (comboHits_ > 0)
        updateCombo();
}

void HeadBase::updateHpText() {
    const HeroData* data = profile();
    if (!data)
        return;
    // Must come before the choice of face, which reads the share back from the bar's scale.
    headSprite_->hp.show(data->currentHP(), data->totalHP());
    Clip& head = *headSprite_->head;
    // At 30 of 100 HP the face is calm, at 29 wounded. At 0 HP the face is left as it was, and a
    // furious one stays until updateHeadAp() ends it.
    if (data->currentHP() > 0 && head.currentFrame() != HeadPanel::kFurious)
        head.setCurrentFrame(headSprite_->hp.bar->scaleX < kWoundedBelow ? HeadPanel::kWounded
                                                                         : HeadPanel::kCalm);
}

void HeadBase::updateMpText() {
    if (const HeroData* data = profile())
        headSprite_->mp.show(data->currentMP(), data->totalMP());
}

void HeadBase::updateExpText() {
    if (const HeroData* data = profile())
        headSprite_->exp.show(data->currentEXP(), data->totalEXP());
}

void HeadBase::updateLvlText() {
    if (const HeroData* data = profile())
        headSprite_->lvltxt->text = std::to_string(data->level());
}

void HeadBase::updateHeadAp() {
    const HeroData* data = profile();
    if (!data)
        return;
    Clip& head = *headSprite_->head;
    if (data->currentAP() >= HeroData::kMaxAP)
        head.setCurrentFrame(HeadPanel::kFurious);
    else if (head.currentFrame() == HeadPanel::kFurious)
        head.setCurrentFrame(HeadPanel::kCalm);
}

void HeadBase::updatevip() {
    if (const HeroData* data = profile())
        vipmc_->setCurrentFrame(vipTier(data->vip));
}

void HeadBase::updateMoneytxt() {
    if (const HeroData* data = profile())
        shopsprite_->gold->text = std::to_string(data->money());
}

void HeadBase::updateFuhuotxt() {
    // Widened to 64 bits first, so that the sum of the two counts cannot overflow an int.
    if (const HeroData* data = profile())
        shopsprite_->revives->text = std::to_string(std::int64_t{data->reviveGold} + data->freeReviveNum);
}

void HeadBase::Displaybtn(bool show) {
    if (headSprite_)
        addbtn_->visible = shopsprite_->visible = show;
}

Ptr<HeadPanel> HeadBase::InitOtherhead(int role) {
    return make<HeadPanel>(role, HeadPanel::Side::Opponent);
}

void HeadBase::countHit() {
    if (!profile())
        return;
    combosprite_->visible = true;
    combotext_->text = std::to_string(++comboHits_);
    // Each hit doubles the number's size; updateCombo() then takes off 0.1 a frame until it is
    // back at 1, after about ten frames.
    combotext_->setScale(2);
    timeforcombo_ = 0;

    if (Consts::selectDifficult == kModeWithoutAnger)
        return;
    HeroData& data = Consts::hero->data;
    // With an AngerPercentage() of 0.2, a hit earns 1.5 * 1.2 = 1.8.
    data.setCurrentAP(data.currentAP() + kAngerPerHit * (1 + data.AngerPercentage()));
}

void HeadBase::updateCombo() {
    combotext_->setScale(std::max(combotext_->scaleX - 0.1, 1.0));
    // Every hit sets the count back to 0, so the combo ends at the 70th update after the last one.
    if (++timeforcombo_ < kComboHoldFrames)
        return;
    // The record must be taken before endCombo() sets the hits to 0.
    StageCounters::maxcombonum = std::max(StageCounters::maxcombonum, comboHits_);
    endCombo();
}

void HeadBase::endCombo() {
    comboHits_ = 0;
    combosprite_->visible = false;
}

} // namespace iron
