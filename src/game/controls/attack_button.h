#pragma once

#include "game/controls/base_button.h"
#include "game/controls/shade.h"
#include "game/skills/skill_slot.h"
#include "platform/singleton.h"

namespace iron {

class BaseSkill;

/// The pad at the lower right: attack, jump, the skills and the cavalry charge. It is built for one hero.
class AttackButton final : public BaseButton, public Singleton<AttackButton> {
public:
    /// Releases the pad with its hero; the next one gets a pad of his own.
    static void exitInstance();

    void init();
    /// Redraws the anger gauge.
    void updateAp();
    /// Redraws the cavalry charge's gauge for a count of 0 to 3.
    void updateWanmaAp(int count);
    void reset() override;

    /// Takes the layout of the stage's mode; the village keeps that of the last stage.
    void added() override;
    void update() override;

private:
    /// A round button: a face that takes the touches, under a shade.
    struct SkillButton {
        Ptr<Container> whole;
        Ptr<Image> face;
        Ptr<Shade> shade;
        Textures looks; ///< An active skill's: not learned, too little MP, ready.
    };

    void onTouchLost() override;
    SkillButton addSkillButton(const std::string& buttonName, Textures looks, Point at, bool& held);
    void layOut(bool easyMode);
    static void show(SkillButton& button, const BaseSkill& skill);

    Ptr<Button> attack_;
    Ptr<Button> jump_;
    std::array<SkillButton, kActiveSlots.size()> skills_;
    SkillButton anger_;
    SkillButton cavalry_;
};

} // namespace iron
