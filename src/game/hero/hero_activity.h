#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace iron {

namespace skeleton {
class Armature;
}

/// The states of a hero. All but NORMAL and ATTACK_SKILL are also animations of his skeleton.
enum class HeroActivityConsts {
    NORMAL,
    REST,
    MOVE,
    RUN,
    JUMP,
    DOUBLE_JUMP,
    DOWN, ///< Falling.
    BEATTACK,
    DIE,
    ATTACK1, ///< First and second swing of the combo.
    ATTACK2, ///< Third swing.
    ATTACK3, ///< Fourth swing.
    ATTACK_JUMP,
    ATTACK_RUN,
    ATTACK_SKILL, ///< The attack state while a skill runs.
    SKILL_LONGNU,
    SKILL_CISHA,
    SKILL_HUIFU,
    SKILL_SHENJIA,
    SKILL_LEICI,
    SKILL_NUZHAN,
    SKILL_WULI,
    SKILL_FENGHUO,
    SKILL_CHONGCI,
    SKILL_FEIFENG,
    SKILL_LIEDI,
    SKILL_CHUANXIN,
    SKILL_SHIXUE,
    SKILL_SHENWU,
    SKILL_FENGMO,
};

/// The name under which that role's skeleton holds the animation.
std::string_view animationName(HeroActivityConsts activity, int role);

/// How a hero is moving and what he is doing.
struct HeroItemData {
    static constexpr double jumpSpeed = -32; ///< Units per frame.
    static constexpr double downG = 3;

    HeroActivityConsts HeroStatus = HeroActivityConsts::NORMAL;  ///< NORMAL, BEATTACK or DIE.
    HeroActivityConsts HeroMove = HeroActivityConsts::REST;      ///< REST, MOVE or RUN.
    HeroActivityConsts HeroJump = HeroActivityConsts::DOWN;      ///< NORMAL on the ground.
    HeroActivityConsts HeroActtack = HeroActivityConsts::NORMAL; ///< NORMAL, a swing or ATTACK_SKILL.
    std::optional<HeroActivityConsts> HeroClass;                 ///< The animation last asked for.
    bool isRihgt = true;                                         ///< Facing right.
    double downSpeed = 0;
    std::shared_ptr<skeleton::Armature> myHero;
};

} // namespace iron
