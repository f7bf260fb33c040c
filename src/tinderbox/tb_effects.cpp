/*
 * Shakes the running world by placing it anew around a remembered rest position on each frame,
 * until a timer or a caller stops it. All calls through TBEffects share one effect, so a new shake
 * replaces the old one.
 */
#include "tinderbox/tb_effects.h"

#include "platform/random.h"
#include "platform/stage.h"
#include "tinderbox/tb.h"

namespace iron {
namespace {

ShakeEffect theShake;

} // namespace

void ShakeEffect::start(double newIntensity, double newDuration) {
    // Must come before the position is read, or a jolted place would become the new rest position.
    stop();
    intensity = newIntensity;
    duration = newDuration;
    TBWorld& world = TB::world();
    world_ = world.shared<TBWorld>();
    rest_ = {world.x, world.y};
    shaking_ = TBEffects::isShake = true;
    AnimationClock::startTimer(*this, duration, [this] { stop(); });
    Stage::get().enterFrame.connect(*this, [this] { jolt(); });
}

void ShakeEffect::stop() {
    cancelCallbacks();
    // Emptying world_ makes a second stop move nothing, and a world that is already gone is
    // skipped.
    if (const Ptr<TBWorld> world = std::exchange(world_, {}).lock()) {
        world->moveTo(rest_);
    }
    shaking_ = TBEffects::isShake = false;
}

void ShakeEffect::jolt() {
    if (const Ptr<TBWorld> world = world_.lock(); world && world->onStage()) {
        // Measured from the rest position, not the present one, so that jolts do not add up.
        world->x = rest_.x + Random::next() * intensity - intensity * 0.5;
        world->y = rest_.y + Random::next() * intensity - intensity * 0.5;
    }
}

ShakeEffect& TBEffects::shake(double intensity, double durationMs) {
    theShake.start(intensity, durationMs);
    return theShake;
}

void TBEffects::stopShake() {
    theShake.stop();
}

} // namespace iron
