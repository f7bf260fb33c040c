/*
 * Takes the opponent out of the shared state, disposes of him and sets every handicap back to 1.
 */
#include "game/pk/pk_consts.h"

#include "game/hero/base_hero_entity.h"

#include <utility>

namespace iron {

void PkConsts::clear() {
    // The local pointer keeps him alive through allDispose(), while `pk1v1Hero` is already null.
    if (const auto opponent = std::exchange(pk1v1Hero, nullptr))
        opponent->allDispose();
    pkSacrificAttack = pkSacrificDefent = pkSacrificHp = pkSacrificMp = 1;
    pkAiSacrificAttack = pkAiSacrificDefent = pkAiSacrificHp = pkAiSacrificMp = 1;
}

} // namespace iron
