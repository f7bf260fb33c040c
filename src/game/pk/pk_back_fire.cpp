/*
 * Starts a looping effect clip that ignores touches and hands it over already running.
 */
#include "game/pk/pk_back_fire.h"

#include "game/hero/effect_clip.h"

namespace iron {

Ptr<Clip> makePKBackFire() {
    auto fire = makeEffectClip("pkFire", "sprite 76 实例 1");
    fire->loop = true;
    fire->touchable = false;
    fire->start();
    return fire;
}

} // namespace iron
