/*
 * Builds the items that stand for an amount and pays them out, either to whoever touches them in a
 * stage or as a reward. A pickup of gold or prestige credits the player's hero through `grantTo`,
 * while a potion changes the hero that touched it. Most grants write into the profile first and
 * then refresh the HUD, so the display reads the new value. Tickets leave the profile alone and go
 * through the account code. The VIP helpers at the end turn a code into table entries.
 */
#include "game/goods/currencies.h"

#include "game/account/game_save_and_load.h"
#include "game/core/consts.h"
#include "game/hero/base_hero_entity.h"
#include "game/hud/head_base.h"
#include "game/net/server_timer_util.h"
#include "platform/numbers.h"

#include <fmt/format.h>

namespace iron {

namespace {

constexpr int kVipGrades = 5;
constexpr int kOldVipCodes = 10;
constexpr int kCardVipCodes = 20;

/// The grade of a VIP code within one family of codes, or 0.
int gradeIn(int family, int vipCode) {
    // In the family 20, code 23 gives 3, while 20 and 26 give 0. The result stays within 0 to 5,
    // which lets it index the six-entry tables below.
    return vipCode > family && vipCode <= family + kVipGrades ? vipCode - family : 0;
}

void refreshHud(void (HeadBase::*update)()) {
    // Without a HUD the profile still changes; only the display update is skipped.
    if (HeadBase* hud = HeadBase::existing()) {
        (hud->*update)();
    }
}

} // namespace

Gold::Gold(double amount) {
    itemName = "元宝";
    iconKey = "gold";
    number = toInt(amount);
}

void Gold::pickedUp(BaseHeroEntity& hero) {
    // The money goes to the player's hero even if another hero did the touching; only the floating
    // number belongs to the toucher.
    grantTo(Consts::hero->data);
    hero.expaddShow(std::to_string(number), "gold");
}

void Gold::grantTo(HeroData& profile) const {
    profile.setMoney(addCounts(profile.money(), number));
    refreshHud(&HeadBase::updateMoneytxt);
}

Potion::Potion(bool restoresHP, double amount) : isHP(restoresHP) {
    iconKey = isHP ? "LesserHealingPotion" : "LesserClarityPotion";
    number = toInt(amount);
}

void Potion::pickedUp(BaseHeroEntity& hero) {
    if (isHP) {
        hero.data.setCurrentHP(hero.data.currentHP() + number);
    } else {
        hero.data.setCurrentMP(hero.data.currentMP() + number);
    }
    hero.expaddShow(std::to_string(number), isHP ? "hp" : "mp");
}

Prestige::Prestige(int amount) {
    itemName = "声望";
    itemFrom = "关卡中掉落";
    iconKey = "声望";
    number = amount;
}

void Prestige::pickedUp(BaseHeroEntity& /*hero*/) {
    grantTo(Consts::hero->data);
    Consts::hero->expaddShow(std::to_string(number), "prestige");
}

void Prestige::grantTo(HeroData& profile) const {
    profile.prestige = addCounts(profile.prestige, number);
}

Experience::Experience(double amount) {
    itemName = "经验";
    iconKey = "exp";
    number = toInt(amount);
}

void Experience::grantTo(HeroData& profile) const {
    profile.setCurrentEXP(profile.currentEXP() + number);
    refreshHud(&HeadBase::updateExpText);
}

Resurrection::Resurrection(int amount) {
    itemName = "复活币";
    iconKey = "revival";
    number = amount;
}

void Resurrection::grantTo(HeroData& profile) const {
    profile.reviveGold = addCounts(profile.reviveGold, number);
    refreshHud(&HeadBase::updateFuhuotxt);
}

Tickets::Tickets(int amount) {
    itemName = "点券";
    iconKey = "ticket";
    number = amount;
}

void Tickets::grantTo(HeroData& /*profile*/) const {
    GameSaveAndLoad::getInstance().TicketsCommit(number);
}

VipCard::VipCard(int cardGrade) : grade(cardGrade) {
    itemName = fmt::format("vip{}", grade);
    // Copied from the finished name, so grade 3 has "vip3" as both name and icon.
    iconKey = itemName;
}

void VipCard::grantTo(HeroData& profile) const {
    // Must come before the free revives, which are worked out from the new code: grade 3 becomes
    // 23 and brings 2.
    profile.vip = kCardVipCodes + grade;
    profile.vipBuyTimer = static_cast<double>(Consts::sertimer().startOfDayMs());
    profile.freeReviveNum = vipFreeRevives(profile.vip);
    refreshHud(&HeadBase::updatevip);
    refreshHud(&HeadBase::updateFuhuotxt);
}

int vipFreeRevives(int vipCode) {
    constexpr std::array kRevives{0, 1, 1, 2, 2, 3};
    return kRevives.at(gradeIn(kCardVipCodes, vipCode));
}

int vipDays(int vipCode) {
    constexpr std::array kDays{0, 7, 15, 30, 45, 60};
    // The families do not overlap, so at most one term is above 0: 13 gives 3 + 0 and 23 gives 0 +
    // 3, both 30 days.
    return kDays.at(gradeIn(kOldVipCodes, vipCode) + gradeIn(kCardVipCodes, vipCode));
}

} // namespace iron
