#pragma once

namespace iron {

/// What the pads ask of the player's hero, who polls it every frame. "Down" flags last as long as the
/// touch; the hero clears the clicks, the run and the jump when he acts on them.
struct ButtonData {
    static inline bool isLeftDown = false;
    static inline bool isRightDown = false;
    static inline bool isLeftClick = false;
    static inline bool isRightClick = false;
    static inline bool isSliderRun = false; ///< The joystick is in a run zone.
    static inline bool isJumpDown = false;
    static inline bool isAttackDown = false;
    static inline bool isSkillUDown = false;
    static inline bool isSkillIDown = false;
    static inline bool isSkillODown = false;
    static inline bool isSkillLDown = false;
    static inline bool isSkillBigDown = false;   ///< The anger skill.
    static inline bool isSkillWanMaDown = false; ///< The cavalry charge.
};

} // namespace iron
