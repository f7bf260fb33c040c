/*
 * Builds arena opponents from rank records and plays them by pressing imaginary keys. Each frame
 * the base update runs first, then aiHaneler() measures the distance to the player and fills
 * `aiInput`, with chooseSkills() adding the skill keys of the particular hero. handleInput() later
 * turns those keys into casts, swings, steps and jumps in a fixed order of priority.
 * makeOpponent() picks the class by role and gives it the skills, level and equipment of the
 * record.
 */
#include "game/pk/hero_ai.h"

#include "game/bag/stat_summing.h"
#include "game/core/consts.h"
#include "game/goods/package_data.h"
#include "game/hero/rank_record.h"
#include "game/pk/pk_texts.h"
#include "platform/ui.h"

#include <algorithm>

namespace iron {
namespace {

using enum SkillSlot;

constexpr double kSwingHeight = 120; ///< Beyond this he jumps after the player rather than swings.
constexpr double kJumpWithin = 200;
constexpr double kSameLevel = 50;

class HeroAILiu final : public HeroAIBase {
public:
    HeroAILiu() : HeroAIBase({kRoleLiu, 100, {0, 600, 0, 0}, {L}, {U, I, O}}) {}

private:
    void chooseSkills(double dx, double dy) override {
        aiInput.pressI = true;
        // Pressed once the missing health exceeds the skill's point(): at 700 of 1000 health, a
        // value of 200 presses it and one of 300 does not.
        aiInput.pressO = data.totalHP() - data.currentHP() > skill(O).point();
        aiInput.pressU = dx < 500 && dy < kSameLevel;
        aiInput.pressL = dx < 200;
    }
};

class HeroAIGuan final : public HeroAIBase {
public:
    HeroAIGuan() : HeroAIBase({kRoleGuan, 150, {0, 0, 0, 0}, {}, {U, I, O, L}}) {}

private:
    void chooseSkills(double dx, double dy) override {
        aiInput.pressO = true;
        aiInput.pressU = aiInput.pressI = dx < 400 && dy < kSameLevel;
        aiInput.pressL = dx < 300;
    }
};

class HeroAIZhang final : public HeroAIBase {
public:
    HeroAIZhang() : HeroAIBase({kRoleZhang, 150, {0, 0, 500, BaseSkill::kReadyFrames}, {O, L}, {U, I}}) {}

private:
    void chooseSkills(double dx, double dy) override {
        aiInput.pressO = true;
        aiInput.pressU = dx < 300 && dy < kSameLevel;
        aiInput.pressI = dx < 400 && dy < kSameLevel;
        aiInput.pressL = dx < 300;
    }
};

Ptr<BaseHeroEntity> makeBareOpponent(int role) {
    if (role == kRoleLiu)
        return make<HeroAILiu>();
    if (role == kRoleGuan)
        return make<HeroAIGuan>();
    // Any role other than the first two ends up here.
    return make<HeroAIZhang>();
}

} // namespace

bool AIInput::presses(SkillSlot activeSlot) const {
    // The order of the array has to match indexOf() for these four slots. Anger is not among them
    // and has its own key, `pressSpace`.
    return std::array{pressU, pressI, pressO, pressL}[indexOf(activeSlot)];
}

// The base is built before `tactics_`, so it reads the role and cool timers before the rest is
// moved away.
HeroAIBase::HeroAIBase(Tactics tactics)
    : BaseHeroEntity(tactics.role, "HeroAI", tactics.coolTimers), tactics_(std::move(tactics)) {}

void HeroAIBase::update() {
    BaseHeroEntity::update();
    if (!collipse)
        return;
    if (!hpSprite_)
        openHpSp();
    aiHaneler();
    updateHpSp();
}

void HeroAIBase::aiHaneler() {
    // Cleared before the early return, so that an opponent who may not act holds no key from the
    // frame before.
    aiInput.clear();
    const auto& player = Consts::hero;
    if (!isInPlay() || !player || !player->collipse || player->isDead() ||
        itemData.HeroActtack != HeroActivityConsts::NORMAL)
        return;

    const double ahead = player->body().x - body().x;
    const double dx = std::abs(ahead);
    const double dy = std::abs(player->body().y - body().y);
    chooseSkills(dx, dy);
    aiInput.pressSpace = isAngerFull() && data.currentHP() < data.totalHP() / 2.0;

    // He turns first, because the key for running is then chosen from the way he faces. A player
    // exactly level with him counts as being to the left.
    if (itemData.isRihgt != (ahead > 0))
        turnHero();
    // With a reach of 150, a player 180 away is chased and one 100 away is struck at. If the
    // nearer one stands 130 higher, no swing is pressed, only the jump below.
    if (dx > tactics_.attSize) {
        (itemData.isRihgt ? aiInput.pressD : aiInput.pressA) = true;
        itemData.HeroMove = HeroActivityConsts::RUN;
    } else if (dx < tactics_.attSize && dy < kSwingHeight) {
        aiInput.pressJ = true;
        itemData.HeroMove = HeroActivityConsts::REST;
    }
    aiInput.pressK = dx < kJumpWithin && dy > kSwingHeight;
}

void HeroAIBase::handleInput() {
    if (!isFree() || castFirstPressed(tactics_.urgentSkills))
        return;
    if (aiInput.pressSpace) {
        // In the air he waits to land; on the ground a refused cast leaves him to fight on.
        if (!isOnGround() || skill(Anger).play())
            return;
    }
    if (aiInput.pressJ) {
        swing();
        return;
    }
    if (aiInput.pressA || aiInput.pressD)
        tapDirection();
    steer(aiInput.pressA, aiInput.pressD);
    if (aiInput.pressK)
        jump();
    castFirstPressed(tactics_.otherSkills);
}

bool HeroAIBase::castFirstPressed(std::span<const SkillSlot> slots) {
    // The search stops at the first skill that is actually cast; a pressed one that refuses gives
    // the next slot its turn. The order of the slots is therefore their priority.
    return std::ranges::any_of(slots, [this](SkillSlot slot) { return aiInput.presses(slot) && cast(slot); });
}

// Runs from the first update that has a collision body rather than from the constructor, since
// makeOpponent() sets the name only after construction. The pivot in the middle lets the bar be
// mirrored in place.
void HeroAIBase::openHpSp() {
    hpSprite_ = add<Container>();
    hpSprite_->pivotX = ui::picture(*hpSprite_, {.texture = "mosterhpbar0000"})->width() / 2;
    hpSprite_->moveTo({ownBox().centre().x, ownBox().y - 64});
    hpBar_ = hpSprite_->add<Quad>(49, 4, 0xFF0000);
    hpBar_->moveTo({2, 2});
    ui::label(*hpSprite_, {.text = shortName(data.name),
                           .at = {hpSprite_->pivotX - 100, -27},
                           .box = {200, 25},
                           .size = 20,
                           .color = 0xFFFF00,
                           .outline = 2});
}

void HeroAIBase::updateHpSp() {
    hpSprite_->scaleX = scaleX; // Mirrored twice, it reads the right way.
    // The bar is 49 wide at full health and 24.5 at half; the cap keeps it inside its frame.
    hpBar_->scaleX = std::min(data.currentHP() / data.totalHP(), 1.0);
}

Ptr<BaseHeroEntity> makeOpponent(const RankRecord& record, const std::string& userId) {
    if (!record.role)
        return nullptr;
    auto opponent = makeBareOpponent(*record.role);
    for (const SkillSlot slot : kSkillSlots)
        opponent->skill(slot).level = record.skillLevels[indexOf(slot)];

    opponent->data.name = userId;
    dressFromRecord(opponent->data, record);
    return opponent;
}

void dressFromRecord(HeroData& data, const RankRecord& record) {
    data.setLevel(record.level);
    data.vip = record.vip;
    data.cultureAttack = record.cultureAttack;
    data.cultureDefense = record.cultureDefense;
    data.cultureHp = record.cultureHp;
    data.cultureMp = record.cultureMp;
    data.bagsData->usedArray = record.worn;
    // Has to stay last, as it sums the figures from everything set above.
    changePoin(data);
}

} // namespace iron
