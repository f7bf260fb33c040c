#pragma once

#include "game/hero/hero_activity.h"
#include "game/hero/hero_data.h"
#include "game/hero/hero_role.h"
#include "game/skills/base_skill.h"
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

    /// The body box about the hero's position, mirrored when he faces left. Empty until his first frame.
    [[nodiscard]] Rect rect() const;
    /// The body box in the world's coordinates.
    [[nodiscard]] Rect body() const;

    [[nodiscard]] BaseSkill& skill(SkillSlot slot) const { return *skills_[indexOf(slot)]; }
    /// Builds the effects of all his skills. The loading screen calls it once his assets are there.
    void initSkills();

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
    /// Releases his pictures and skills for good, and forgets him as `Consts::hero`.
    void allDispose();

    void added() override;
    void removed() override;
    void update() override;
    /// A hero outlives his worlds.
    void destroy() override {}

protected:
    BaseHeroEntity(int role, std::string entityType);

private:
    const HeroRole& role_;
    std::array<Ptr<BaseSkill>, kSkillSlots.size()> skills_;
};

} // namespace iron
