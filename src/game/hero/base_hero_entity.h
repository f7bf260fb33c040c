#pragma once

#include "game/hero/floating_texts.h"
#include "game/hero/hero_activity.h"
#include "game/hero/hero_data.h"
#include "game/hero/hero_role.h"
#include "game/hero/swing_hits.h"
#include "game/skills/base_skill.h"
#include "platform/image.h"
#include "tinderbox/tb_entity.h"

#include <string>
#include <string_view>

namespace iron {

/// A hero who fights: the player's (entity type "hero") or an arena opponent ("HeroAI"). Both move, swing,
/// cast, dress and die by the rules here; they differ in where their input comes from.
class BaseHeroEntity : public TBEntity {
public:
    ~BaseHeroEntity() override;

    HeroData data;
    HeroItemData itemData;
    /// The body box, which others collide with as the part "collipse". Null until the hero's first frame.
    Ptr<Node> collipse;
    bool iAmSuperMan = false; ///< Invincible.
    int superManTime = 0;     ///< Frames of invincibility left.

    [[nodiscard]] const HeroRole& role() const { return role_; }
    [[nodiscard]] bool isOpponent() const { return type == "HeroAI"; }
    [[nodiscard]] bool isDead() const { return itemData.HeroStatus == HeroActivityConsts::DIE; }
    [[nodiscard]] bool isCasting() const { return itemData.HeroActtack == HeroActivityConsts::ATTACK_SKILL; }
    /// Neither hurt, dead, swinging nor casting.
    [[nodiscard]] bool isFree() const;
    [[nodiscard]] bool isOnGround() const { return itemData.HeroJump == HeroActivityConsts::NORMAL; }
    /// Whether his body is on display in the world that entities add themselves to.
    [[nodiscard]] bool isInPlay() const;
    /// 1 facing right, -1 facing left.
    [[nodiscard]] double facing() const { return itemData.isRihgt ? 1 : -1; }

    /// The body box about the hero's position, mirrored when he faces left. Empty until his first frame.
    [[nodiscard]] Rect rect() const;
    /// The body box in the world's coordinates.
    [[nodiscard]] Rect body() const;
    /// The picture of his weapon, which is its reach; null while he shows none.
    [[nodiscard]] Node* weapon() const;

    [[nodiscard]] BaseSkill& skill(SkillSlot slot) const { return *skills_[indexOf(slot)]; }
    /// Builds the effects of all his skills. The loading screen calls it once his assets are there.
    void initSkills();
    /// From here to the matching `endCast` he takes no input and no damage. Casts may overlap.
    void beginCast(HeroActivityConsts animation);
    void endCast();

    /// Whether his own buff runs: Liu Bei's defence, Guan Yu's attack or Zhang Fei's lifesteal.
    [[nodiscard]] bool isBuffDefent() const { return buffed_; }
    void setBuffDefent(bool on);
    /// The chance of a frenzy that each of Liu Bei's blows has while he wears its set.
    void attackThing();

    /// The only way to damage a hero. Gives the damage dealt, 0 when he dodges or cannot be hurt.
    double beAttack(double raw, int fixed = 0);
    /// Steals life from damage that he has just dealt.
    void bloodThirsty(double damage);
    /// Lets a text rise above him. Kinds: "miss", "hp", "mp", "exp", "gold", "prestige"; else damage.
    void expaddShow(const std::string& text, std::string_view kind = "no");
    void die();
    void reLive(int percent = 100);
    void doUpdateLevel();
    /// Puts the looks of the worn items on.
    void changeCloth();
    /// Plays an animation.
    void getHero(HeroActivityConsts animation);
    void turnHero();
    /// Steps the way he faces, unless he stands at that edge of the screen.
    void advance(double distance);
    /// Releases his pictures and skills for good, and forgets him as `Consts::hero`.
    void allDispose();

    const Node* part(std::string_view partName) const override;
    void added() override;
    void removed() override;
    void update() override;
    /// A hero outlives his worlds.
    void destroy() override {}

protected:
    /// What the cooldown counters of U, I, O and L stand at when he enters a world.
    using CoolTimers = std::array<int, kActiveSlots.size()>;

    BaseHeroEntity(int role, std::string entityType, CoolTimers onEntry);

    /// Turns this frame's input into the actions below.
    virtual void handleInput() = 0;

    /// Starts the air attack, the running attack or the next swing of the combo.
    void swing();
    /// A step to either side; two in quick succession start a run.
    void tapDirection();
    void startRunning() { isRun_ = true; }
    void steer(bool left, bool right);
    void jump();
    /// Casts an active skill, but never the buff over itself.
    bool cast(SkillSlot slot);
    [[nodiscard]] bool isAngerFull() const { return data.currentAP() >= HeroData::kMaxAP; }

    /// The body box as he faces right, which is where it lies for his children whichever way he faces.
    [[nodiscard]] const Rect& ownBox() const { return box_; }

private:
    void actionHandler();
    void interrupt(HeroActivityConsts state);
    void walk();
    void natureDown();
    void pushOutOf(const TBEntity& block);
    void doAcctack();
    void updatePoin();
    void recoil();
    void doDie();
    void findBody();
    void countDown();
    void showAura();
    [[nodiscard]] bool hasRoomToward(double direction) const;

    const HeroRole& role_;
    const CoolTimers coolTimersOnEntry_;
    std::array<Ptr<BaseSkill>, kSkillSlots.size()> skills_;
    SwingHits swingHits_{*this};
    FloatingTexts texts_;
    Ptr<Clip> beAttackMC_;
    Ptr<Clip> updateLevelMc_;
    Rect box_;
    double unscaledBoxWidth_ = 0;

    int timer_ = 0; ///< Frames lived; the three below are moments on it.
    int timerBegin_ = 0;
    int timerAttack_ = 0;
    int beAttackTimer_ = 0;
    int attackIndex_ = 0; ///< Swings of the combo so far.
    int runningCasts_ = 0;
    int buffTimer_ = 0;     ///< Frames since the buff began.
    int suitBuffTimer_ = 0; ///< Frames of frenzy left.
    bool buffed_ = false;
    bool isRun_ = false;
    bool isdie_ = false; ///< This death has had its outcome.
};

} // namespace iron
