/*
 * Runs a fighting hero frame by frame: `update` regenerates him, takes his input, moves him, lets
 * him strike and then advances his timers. `HeroStatus` says whether he is hurt or dead and
 * `HeroActtack` whether he swings or casts, and both decide what may happen to him. One hero
 * passes through many worlds, so `added` resets him for each, `removed` drops what belonged to the
 * last, and `allDispose` ends him. His body box comes from the skeleton during an update; until
 * then he gets no clothes and no floating texts.
 */
#include "game/hero/base_hero_entity.h"

#include "game/assets/sound_manager.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/hero/costume.h"
#include "game/hero/effect_clip.h"
#include "game/hud/head_base.h"
#include "game/levelflow/stage_counters.h"
#include "game/pk/pk_end_entitydo.h"
#include "game/pk/world_pk.h"
#include "game/skills/skill_factory.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "skeleton/gpu_factory.h"

#include <algorithm>
#include <charconv>

namespace iron {
namespace {

using enum HeroActivityConsts;

constexpr double kSkeletonScale = 1.3;
constexpr int kEmergencyHealsPerWorld = 3;
constexpr double kFrenzyChance = 0.1;
constexpr int kFrenzyFrames = 150;
constexpr double kMaxGemLifesteal = 0.25;
constexpr int kRevivalPercent = 50;
constexpr int kHardModeMPPerSecond = 30;
constexpr int kDoubleTrainingAboveLevel = 50;

/// The 7 of "level7"; 0 for a dungeon.
int storyLevelNumber(std::string_view stageKey) {
    constexpr std::string_view kPrefix = "level";
    int number = 0;
    if (stageKey.starts_with(kPrefix))
        std::from_chars(stageKey.data() + kPrefix.size(), stageKey.data() + stageKey.size(), number);
    return number;
}

/// Anger wells up by itself in the easy mode, and ebbs in the others.
double angerPerSecond() {
    if (Consts::selectDifficult != 1)
        return -1;
    const bool wellsUp = Consts::ENEMYXML != 0 && Consts::bigskillover;
    // The rise slows with the level number: level 10 gives 100 / 20 = 5 a second, level 40 gives
    // 2.
    return wellsUp ? 100.0 / (storyLevelNumber(Consts::level) + 10) : 0;
}

Node* boneDisplay(const HeroItemData& itemData, const std::string& boneName) {
    const skeleton::Bone* bone = itemData.myHero ? itemData.myHero->getBone(boneName) : nullptr;
    return bone ? bone->display().get() : nullptr;
}

void removeIfComplete(Clip& effect) {
    // This runs every frame, so the parent test keeps a clip that is not on display from being
    // halted again and again.
    if (effect.parent() && effect.isComplete()) {
        effect.removeFromParent();
        effect.halt();
    }
}

} // namespace

BaseHeroEntity::BaseHeroEntity(int role, std::string entityType, CoolTimers onEntry)
    : role_(heroRole(role)), coolTimersOnEntry_(onEntry),
      beAttackMC_(makeEffectClip("heroBeAttack", "被打特效s")),
      updateLevelMc_(makeEffectClip("updateLevel", "升级效果1")) {
    type = std::move(entityType);
    name = role_.name;
    touchable = false;

    data.hero = this;
    data.initHP = role_.initHP;
    data.growHP = role_.growHP;
    data.initMP = role_.initMP;
    data.growMP = role_.growMP;
    data.initAttack = role_.initAttack;
    data.growAttack = role_.growAttack;
    data.initDefense = role_.initDefense;
    data.growDefense = role_.growDefense;
    // The skills receive the hero while he is still being built and has no skeleton; their effects
    // wait for `initSkills`.
    for (const SkillSlot slot : kSkillSlots)
        skills_[indexOf(slot)] = makeSkill(*this, slot);

    itemData.myHero = skeleton::GpuFactory::lastInstance().buildArmature(name);
    if (!itemData.myHero)
        throw std::runtime_error("The skeleton " + name + " has not been loaded");
    itemData.myHero->animation.play(std::string(animationName(DOWN, role_.index)));
    addChild(itemData.myHero->display())->setScale(kSkeletonScale);
}

BaseHeroEntity::~BaseHeroEntity() = default;

bool BaseHeroEntity::isFree() const {
    return itemData.HeroStatus == NORMAL && itemData.HeroActtack == NORMAL;
}

bool BaseHeroEntity::isInPlay() const {
    return collipse && ChangeWorld::currentWorld && ChangeWorld::currentWorld->contains(*collipse);
}

const Node* BaseHeroEntity::part(std::string_view partName) const {
    return partName == "collipse" ? collipse.get() : nullptr;
}

Node* BaseHeroEntity::weapon() const {
    return boneDisplay(itemData, "sword");
}

void BaseHeroEntity::initSkills() {
    for (const auto& each : skills_)
        each->init();
}

void BaseHeroEntity::added() {
    data.setCurrentHP(data.totalHP());
    data.setCurrentMP(data.totalMP());
    data.setCurrentAP(0);
    data.addHealthregainNum = kEmergencyHealsPerWorld;
    // Clearing `isRevival` gives him his one revival back in each world he enters.
    data.isInvincibel = data.isCrazy = data.isRevival = false;
    itemData.HeroStatus = NORMAL;
    iAmSuperMan = isdie_ = false;
    superManTime = suitBuffTimer_ = 0;
    // These counters rise by one a frame in `countDown`, so the values set how much of each
    // cooldown has already passed.
    for (const SkillSlot slot : kActiveSlots)
        skill(slot).currentCoolTimer = coolTimersOnEntry_[indexOf(slot)];
}

void BaseHeroEntity::removed() {
    swingHits_.forgetTargets();
    texts_.clear();
    // Puts the buffed value in `data` back to rest, so that it does not follow him into the next
    // world.
    setBuffDefent(false);
}

void BaseHeroEntity::update() {
    if (!itemData.myHero)
        return;
    // Only a running countdown ends invincibility here. If `iAmSuperMan` is set while
    // `superManTime` is 0, it lasts until other code clears it.
    if (superManTime > 0 && --superManTime == 0)
        iAmSuperMan = false;
    removeIfComplete(*beAttackMC_);
    removeIfComplete(*updateLevelMc_);
    updatePoin();
    itemData.myHero->update();
    handleInput();
    actionHandler();
    natureDown();
    doAcctack();
    texts_.update();
    // Has to follow the skeleton's update, which gives the bones their pictures. It is tried again
    // each frame until the box turns up.
    if (!collipse)
        findBody();
    ++timer_;

    swingHits_.update();
    countDown();
    showAura();
}

/// Regeneration, once a second.
void BaseHeroEntity::updatePoin() {
    if (isDead() || timer_ % kFramesPerSecond != 0)
        return;
    // A full bar is left alone, so it does not ebb in the modes where `angerPerSecond` is -1.
    if (!isAngerFull())
        data.setCurrentAP(data.currentAP() + angerPerSecond());
    data.setCurrentHP(data.currentHP() + data.revertHP());
    data.setCurrentMP(data.currentMP() + data.revertMP());
    if (Consts::selectDifficult == 3)
        data.setCurrentMP(data.currentMP() + kHardModeMPPerSecond);
}

void BaseHeroEntity::findBody() {
    Node* box = boneDisplay(itemData, "collipse");
    if (!box)
        return;
    // `collipse` must be set before `changeCloth`, which does nothing without it. The box turns
    // transparent but stays on display, where it can still be measured.
    collipse = box->shared();
    collipse->alpha = 0;
    changeCloth();
    box_ = collipse->getBounds(this);
    unscaledBoxWidth_ = collipse->width();
}

void BaseHeroEntity::countDown() {
    for (const SkillSlot slot : kActiveSlots)
        ++skill(slot).currentCoolTimer;
    if (suitBuffTimer_ > 0 && --suitBuffTimer_ == 0)
        data.isCrazy = false;
    // The timer advances only while the buff runs, and `setBuffDefent` sets it back to 0 at each
    // switch.
    if (buffed_ && ++buffTimer_ >= skill(role_.buffSlot).durationTimer())
        setBuffDefent(false);
}

void BaseHeroEntity::showAura() {
    if (Node* aura = boneDisplay(itemData, "mcState"))
        aura->alpha = buffed_ ? 1 : 0;
}

void BaseHeroEntity::getHero(HeroActivityConsts animation) {
    itemData.HeroClass = animation;
    itemData.myHero->animation.play(std::string(animationName(animation, role_.index)));
}

void BaseHeroEntity::changeCloth() {
    // Before his first frame the bones have no pictures to replace; that frame dresses him.
    if (!collipse)
        return;
    const SuitImages& suits =
        isOpponent() ? CacherBitmapDataForClothes::ClothesAi : CacherBitmapDataForClothes::Clothes;
    suits.dress(*itemData.myHero, outfitOf(*data.bagsData));
}

bool BaseHeroEntity::cast(SkillSlot slot) {
    return !(buffed_ && slot == role_.buffSlot) && skill(slot).play();
}

void BaseHeroEntity::beginCast(HeroActivityConsts animation) {
    // Counts overlapping casts: after two have begun, the first `endCast` leaves 1 and he goes on
    // casting, and the second reaches 0 and frees him.
    ++runningCasts_;
    getHero(animation);
    itemData.HeroActtack = ATTACK_SKILL;
}

void BaseHeroEntity::endCast() {
    // An anger skill that began in the same frame as another waits for the hero's animation to end, so he
    // must not go back to a looping one under it.
    if (--runningCasts_ == 0 && isCasting())
        itemData.HeroActtack = NORMAL;
}

void BaseHeroEntity::setBuffDefent(bool on) {
    // Switching on a buff that already runs changes nothing, so its time is not extended.
    if (on == buffed_)
        return;
    buffed_ = on;
    buffTimer_ = 0;
    const double point = skill(role_.buffSlot).point();
    // The resting value differs by role: 1 for `kRoleLiu` and `kRoleGuan`, 0 for the remaining
    // one.
    if (role_.index == kRoleLiu)
        data.skillShenjiaPoint = on ? point : 1;
    else if (role_.index == kRoleGuan)
        data.skillWuliPoint = on ? point : 1;
    else
        data.skillBloodThirsty = on ? point : 0;
    showAura();
}

void BaseHeroEntity::attackThing() {
    // A frenzy is not renewed while it runs. The random draw comes last, so it is made only when a
    // frenzy could start.
    if (role_.index == kRoleLiu && data.addCrazy && !data.isCrazy && Random::next() < kFrenzyChance) {
        data.isCrazy = true;
        suitBuffTimer_ = kFrenzyFrames;
    }
}

void BaseHeroEntity::bloodThirsty(double damage) {
    // The cap holds for the gems alone, as the buff's share is added after it. Of 200 damage, a
    // gem share of 0.4 gives back 50, or 100 if the buff adds 0.25.
    double share = std::clamp(data.Stonebloodthirsty(), 0.0, kMaxGemLifesteal);
    if (role_.index == kRoleZhang && buffed_)
        share += data.bloodThirsty();
    const int heal = toInt(damage * share);
    if (heal <= 0 || isDead())
        return;
    data.setCurrentHP(data.currentHP() + heal);
    expaddShow(std::to_string(heal), "hp");
}

double BaseHeroEntity::beAttack(double raw, int fixed) {
    // Casting or dead, he ignores the blow without a sign. Invincibility is tested first, so an
    // invincible hero shows a "miss" even during a cast.
    if (!iAmSuperMan && (isCasting() || isDead()))
        return 0;
    if (iAmSuperMan || Random::next() <= data.dodge()) {
        expaddShow({}, "miss");
        return 0;
    }

    SoundManager::play("Role" + std::to_string(role_.index + 1) + "BeHit");
    // A blow during `ATTACK3` still costs health but does not put him into the hurt state.
    if (itemData.HeroActtack != ATTACK3)
        itemData.HeroStatus = BEATTACK;
    beAttackTimer_ = timer_;
    // Defence never cancels a blow entirely, and `fixed` is a lower bound, not an extra. A raw 20
    // against 30 defence deals 1, or 5 when `fixed` is 5.
    double damage = raw - data.defense();
    if (toInt(damage) <= 0)
        damage = 1;
    damage = std::max<double>(damage, fixed);
    // Health loses the damage with its fraction, while the text and the return value use the whole
    // number.
    data.setCurrentHP(data.currentHP() - damage);

    const int dealt = toInt(damage);
    expaddShow(std::to_string(dealt));
    recoil();
    ++StageCounters::beattack;
    if (isOpponent())
        HeadBase::getInstance().countHit();
    return dealt;
}

void BaseHeroEntity::expaddShow(const std::string& text, std::string_view kind) {
    if (isInPlay())
        texts_.show(*ChangeWorld::currentWorld, body(), text, kind);
}

void BaseHeroEntity::die() {
    // Sets only the state; the outcome is left to `doDie`.
    itemData.HeroStatus = DIE;
}

/// Runs once for each death, when he lies still.
void BaseHeroEntity::doDie() {
    // Revival is tried before either ending, so it works in the arena too. The later test of
    // `world` for null keeps a hero outside any world from matching an arena that does not exist.
    if (role_.index == kRoleGuan && data.addRevival && !data.isRevival) {
        data.isRevival = true;
        reLive(kRevivalPercent);
    } else if (world && world == WorldPK::existing()) {
        // The argument is true when it was the opponent who died.
        PKEndEntitydo::getInstance().showEnd(isOpponent());
    } else {
        ChangeWorld::change(ChangeWorld::LOSE_WORLD);
    }
}

void BaseHeroEntity::reLive(int percent) {
    // Without this, his next death would count as already settled and have no outcome.
    isdie_ = false;
    data.setCurrentHP(data.totalHP() * static_cast<double>(percent) / 100);
    data.setCurrentMP(data.totalMP() * static_cast<double>(percent) / 100);
    itemData.HeroStatus = NORMAL;
}

void BaseHeroEntity::doUpdateLevel() {
    SoundManager::play("levelUp");
    // Level 50 still gives 1 point; 51 gives 2.
    data.cultureNum += data.level() > kDoubleTrainingAboveLevel ? 2 : 1;
    // Without a body box there is nowhere to place the effect, so just the picture is skipped;
    // health and mana are refilled all the same.
    if (collipse) {
        addChild(updateLevelMc_);
        updateLevelMc_->x = box_.centre().x - updateLevelMc_->width() / 2;
        updateLevelMc_->y = box_.bottom() - updateLevelMc_->height() + 15;
        updateLevelMc_->start();
    }
    data.setCurrentHP(data.totalHP());
    data.setCurrentMP(data.totalMP());
}

void BaseHeroEntity::allDispose() {
    // Clearing `Consts::hero` may drop the last reference to him, so he is kept alive until this
    // method has finished.
    keepUntilFrameEnd(shared());
    if (Consts::hero.get() == this)
        Consts::hero = nullptr;
    // A running effect must not outlive the hero that it works on.
    if (TBWorld* host = world) {
        for (const auto& effect : host->getType("skill"))
            host->remove(effect);
        host->remove(*this);
        // Carries out the removals now, while skills and skeleton still exist: `removed` ends the
        // buff, which reads its skill and touches the aura bone.
        host->processRemoveList();
    }
    for (const auto& each : skills_)
        each->dispose();
    texts_.clear();
    collipse = nullptr;
    // The member is emptied before the disposal, so `update` and `boneDisplay`, which both test
    // it, find no skeleton.
    if (const auto armature = std::exchange(itemData.myHero, nullptr))
        armature->dispose();
    dispose();
}

} // namespace iron
