/*
 * Builds the skill screen and keeps it in step with the hero. The constructor lays out the
 * controls once; from then on a tap changes the page, the selection or the hero's data, and
 * Updateskill() writes all that can vary anew from those three. Any new action must therefore end
 * in that call. Whatever costs gold goes through offer(), which asks before it acts.
 */
#include "game/skills/skill_panel.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/hero/base_hero_entity.h"
#include "game/skills/skill_training.h"

namespace iron {
namespace {

// Both pages fill all five positions, so a chosen position stays valid when the tab changes.
constexpr int kPositions = 5;
using Page = std::array<SkillSlot, kPositions>;

/// The tabs: active skills, then passive ones.
constexpr std::array<Page, 2> kPages{{
    {SkillSlot::U, SkillSlot::I, SkillSlot::O, SkillSlot::L, SkillSlot::Anger},
    {SkillSlot::PassiveHP, SkillSlot::PassiveMP, SkillSlot::PassiveDefence, SkillSlot::PassiveRevert,
     SkillSlot::ClassPassive},
}};

constexpr Rect kListArea{62, 152, 310, 432};
constexpr Rect kDetailArea{388, 152, 510, 362};
// Five frames in two columns make three rows, which with the margin take 10 + 3 * 139 = 427 of the
// list's 432 units.
constexpr ui::Grid kFrames{.at = {kListArea.x + 31, kListArea.y + 10}, .columns = 2, .step = {140, 139}};
constexpr double kButtonsY = 556;

std::string iconName(const BaseSkill& skill) {
    const std::string word(skill.hero.role().word);
    const bool learned = skill.level > 0;
    // Relies on the cast skills standing first in SkillSlot, with Anger as the last of them.
    if (skill.slot <= SkillSlot::Anger)
        return word + "Skill" + std::to_string(indexOf(skill.slot)) + (learned ? "0002" : "0000");
    const std::string look = learned ? "0001" : "0000";
    // Has to be ruled out before the subtraction below, because ClassPassive comes before
    // PassiveHP and would fall under zero.
    if (skill.slot == SkillSlot::ClassPassive)
        return word + "Passive" + look;
    return "passive" + std::to_string(indexOf(skill.slot) - indexOf(SkillSlot::PassiveHP)) + look;
}

/// The skill screen: five skills of the open tab on the left, the chosen one in full on the right.
class SkillPaneldo final : public HeroScreen {
public:
    SkillPaneldo() : HeroScreen(Tab::Skill), hero_(Consts::hero) {
        // Comes before any control is built, so that the screen shows the hero's points as this
        // call leaves them.
        enforcePointCap(*hero_);
        addList();
        addDetails();
        addButtons();
        // The controls above are built with empty captions and figures, which this first call
        // fills in.
        Updateskill();
    }

private:
    struct Position {
        Ptr<Image> frame;
        Ptr<Image> icon;
        Ptr<TextField> caption;
    };

    // The same position means another skill once the tab has changed, so callers ask again instead
    // of keeping the result.
    [[nodiscard]] BaseSkill& skillAt(int position) const { return hero_->skill(kPages[page_][position]); }

    void addList();
    void addDetails();
    Ptr<TextField> addDetail(const std::string& caption, double top, Color colour);
    void addButtons();
    void Updateskill();
    void showDetails(const BaseSkill& skill);
    void learn();
    void ResetSkill();
    void Buypoint();
    /// Offers something for gold, or says that the gold is short.
    void offer(int price, const std::string& what, std::function<void()> accept);

    Ptr<BaseHeroEntity> hero_;
    // Index into kPages. addList() already reads it through skillAt(), before a tab has been
    // tapped.
    int page_ = 0;
    // Position on the open page, from 0 to 4.
    int selected_ = 0;
    std::array<Position, kPositions> positions_;
    Ptr<Image> bigIcon_;
    std::array<Ptr<Image>, kMaxSkillLevel> stars_;
    Ptr<TextField> skillnametxt_, skilllvltxt_, curskilltxt_, nextskilltxt_, needcomsumetxt_, needdisplaytxt_;
    Ptr<TextField> goldtxt_, skillpointtxt_;
    Ptr<Button> resetButton_, learnButton_, buyButton_;
};

void SkillPaneldo::addList() {
    ui::tabs(*this,
             {.labels = {"主动技能", "被动技能"},
              .at = {kListArea.x + 12, kListArea.y - 42},
              .tabWidth = 142,
              .names = {"zd", "bd"}},
             [this](int page) {
                 // The selection is left as it is: with position 2 chosen, the change of tab leads
                 // from slot O to PassiveDefence.
                 page_ = page;
                 Updateskill();
             });
    ui::inset(*this, kListArea);
    for (int i = 0; i < kPositions; ++i) {
        Position& position = positions_[i];
        const Point at = kFrames.cell(i);
        position.frame =
            ui::picture(*this, {.texture = "yuankuang0000", .at = at, .name = "yuan" + std::to_string(i)});
        // The index is captured by value, since the tap comes long after the loop has ended.
        position.frame->tapped.connect(*this, [this, i] {
            selected_ = i;
            Updateskill();
        });
        position.icon = ui::picture(*this, {.texture = iconName(skillAt(i)), .at = at + Point{9, 9}});
        // The icon lies over its frame and would otherwise take the taps meant for it.
        position.icon->touchable = false;
        position.caption = ui::label(
            *this, {.at = at + Point{-14, 106}, .box = {136, 26}, .size = 20, .color = ui::colour::kInk});
    }
}

void SkillPaneldo::addDetails() {
    goldtxt_ = ui::currency(*this, ui::Currency::Gold, {kDetailArea.x + 16, 114}, {}, 200);
    goldtxt_->name = "goldtxt";
    ui::label(*this, {.text = "技能点：",
                      .at = {660, 112},
                      .box = {110, 34},
                      .color = ui::colour::kInk,
                      .align = HAlign::Right});
    skillpointtxt_ = ui::label(*this, {.at = {770, 110},
                                       .box = {90, 36},
                                       .size = 30,
                                       .color = ui::colour::kDarkRed,
                                       .align = HAlign::Left,
                                       .name = "skillpointtxt"});

    ui::inset(*this, kDetailArea, ui::Tone::Dark);
    const Point corner{kDetailArea.x, kDetailArea.y};
    // Only a first texture; showDetails() replaces it with that of the chosen skill.
    bigIcon_ = ui::picture(*this, {.texture = iconName(skillAt(0)), .at = corner + Point{26, 20}});
    skillnametxt_ = ui::label(*this, {.at = corner + Point{136, 20},
                                      .box = {340, 48},
                                      .size = 38,
                                      .color = ui::colour::kGold,
                                      .align = HAlign::Left,
                                      .outline = 3});
    for (int i = 0; i < kMaxSkillLevel; ++i)
        stars_[i] = ui::picture(*this, {.texture = "iconstar0001", .at = corner + Point{136 + 34 * i, 76}});
    ui::divider(*this, corner + Point{20, 122}, kDetailArea.width - 40, ui::Tone::Dark);

    skilllvltxt_ = addDetail("等级：", 140, ui::colour::kCream);
    curskilltxt_ = addDetail("当前效果：", 196, ui::colour::kCream);
    nextskilltxt_ = addDetail("下级效果：", 252, ui::colour::kGreen);
    needcomsumetxt_ = addDetail("升级条件：", 308, ui::colour::kGold);
    // This x is provisional. showDetails() moves the hint to the end of the cost, whose length
    // varies.
    needdisplaytxt_ = ui::label(*this, {.at = corner + Point{0, 308},
                                        .box = {200, 30},
                                        .size = 22,
                                        .color = ui::colour::kGrey,
                                        .align = HAlign::Left,
                                        .vAlign = VAlign::Top});
}

// Adds one row of the details and returns only its value field, as the caption never changes. The
// caption is aligned right and ends at 16 + 124 = 140, just where the value begins.
Ptr<TextField> SkillPaneldo::addDetail(const std::string& caption, double top, Color colour) {
    ui::label(*this, {.text = caption,
                      .at = {kDetailArea.x + 16, kDetailArea.y + top},
                      .box = {124, 30},
                      .size = 22,
                      .color = ui::colour::kGrey,
                      .align = HAlign::Right,
                      .vAlign = VAlign::Top});
    return ui::label(*this, {.at = {kDetailArea.x + 140, kDetailArea.y + top},
                             .box = {350, 56},
                             .size = 22,
                             .color = colour,
                             .align = HAlign::Left,
                             .vAlign = VAlign::Top});
}

void SkillPaneldo::addButtons() {
    resetButton_ =
        ui::button(*this, {.label = "重置", .at = {456, kButtonsY}, .centred = true, .name = "resetskillbtn"},
                   [this] { ResetSkill(); });
    learnButton_ =
        ui::button(*this, {.label = "升级", .at = {604, kButtonsY}, .centred = true, .name = "updatebtn"},
                   [this] { learn(); });
    buyButton_ = ui::button(*this,
                            {.label = "购买技能点",
                             .at = {786, kButtonsY},
                             .texture = "btnredwide0000",
                             .centred = true,
                             .name = "buypointbtn"},
                            [this] { Buypoint(); });
}

void SkillPaneldo::Updateskill() {
    // All five are renewed, not just the chosen one, because a change of tab or a reset can alter
    // every icon and name.
    for (int i = 0; i < kPositions; ++i) {
        positions_[i].frame->setTexture(i == selected_ ? "yuankuang10000" : "yuankuang0000");
        positions_[i].icon->setTexture(iconName(skillAt(i)));
        positions_[i].caption->text = skillAt(i).skillName();
    }
    showDetails(skillAt(selected_));

    const HeroData& data = hero_->data;
    goldtxt_->text = std::to_string(data.money());
    skillpointtxt_->text = std::to_string(data.skillpoint);
    // Any action can change what is possible next, so the three buttons are judged anew each time.
    // Only the middle one depends on the chosen skill.
    ui::setEnabled(*resetButton_, hasLearnedAnything(*hero_));
    ui::setEnabled(*learnButton_, canLearn(skillAt(selected_)));
    ui::setEnabled(*buyButton_, data.buyskillpointnum < kMaxBoughtSkillPoints, "btnredwide");
}

void SkillPaneldo::showDetails(const BaseSkill& skill) {
    bigIcon_->setTexture(iconName(skill));
    // Level 2 lights the stars 0 and 1 and leaves the others dark; level 0 lights none.
    for (int i = 0; i < kMaxSkillLevel; ++i)
        stars_[i]->setTexture(i < skill.level ? "iconstar0000" : "iconstar0001");
    skillnametxt_->text = skill.skillName();
    skilllvltxt_->text = std::to_string(skill.level) + "级";
    curskilltxt_->text = skill.totalDescription();
    nextskilltxt_->text = skill.nextDescription();
    // At the last level the cost reads 0, and the hint beside it tells that there is nothing more
    // to learn.
    needcomsumetxt_->text = std::to_string(skill.requireGold()) + "技能点";
    // Measures the text that was just set, so it must stay below that line; the 6 units are the
    // gap.
    needdisplaytxt_->x = needcomsumetxt_->x + needcomsumetxt_->textBounds().right() + 6;
    // The order matters: a skill at its last level is named as such before the remaining refusals
    // are put down to a lack of points.
    needdisplaytxt_->text = canLearn(skill)                 ? ""
                            : skill.level >= kMaxSkillLevel ? "(已满级)"
                                                            : "(技能点不足)";
}

// Learning is paid for in skill points, not gold, so it goes ahead without a question.
void SkillPaneldo::learn() {
    Learnskill(skillAt(selected_));
    Updateskill();
    GameSaveAndLoad::getInstance().gameSave();
}

void SkillPaneldo::ResetSkill() {
    // Shared by the free and the paid way, so that both leave the screen up to date.
    const auto reset = [this] {
        resetSkills(*hero_);
        Updateskill();
    };
    // A free reset is still confirmed first. It skips offer() and so has to wrap the callback in
    // guard() itself.
    if (hero_->data.level() < kPaidTrainingLevel)
        TipUtil::getTip3("10级内免费重置技能,是否重置？", true, guard(reset));
    else
        offer(resetCost(hero_->data), "重新分配技能", reset);
}

void SkillPaneldo::Buypoint() {
    if (hero_->data.level() < kPaidTrainingLevel) {
        TipUtil::getTip1("10级开放");
        return;
    }
    // The price is worked out when the question opens, and the question shows that figure.
    offer(skillPointPrice(hero_->data), "购买技能点1点", [this] {
        // The purchase can still be refused here. Then no success is reported, but the screen is
        // refreshed all the same.
        if (buySkillPoint(hero_->data))
            TipUtil::getTip1("成功购买1点技能点");
        Updateskill();
    });
}

// Only compares and asks: the price is not deducted here, so paying is left to what accept calls.
// At a price of 100, a hero with exactly 100 gold gets the question, while one with 99 gets the
// same text with a note that the gold is short, and accept is dropped.
void SkillPaneldo::offer(int price, const std::string& what, std::function<void()> accept) {
    const std::string text = "用" + std::to_string(price) + "元宝" + what;
    if (hero_->data.money() >= price)
        TipUtil::getTip3(text, true, guard(std::move(accept)));
    else
        TipUtil::getTip2(text + "(当前元宝不足)");
}

} // namespace

// The new screen takes its hero from Consts::hero and reads it at once, so one must be set before
// this is called.
Ptr<TBEntity> SkillPanel::makePanel() {
    return make<SkillPaneldo>();
}

} // namespace iron
