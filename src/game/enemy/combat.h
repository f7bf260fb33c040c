#pragma once

#include "platform/display.h"

namespace iron {

/// A wait counted in an enemy's own updates, so that it stands still while the enemy is out of the world.
class Cooldown {
public:
    Cooldown(const int& clock, int frames) : clock_(&clock), readyAt_(clock + frames) {}

    [[nodiscard]] bool ready() const { return *clock_ >= readyAt_; }
    void restart(int frames) { readyAt_ = *clock_ + frames; }
    /// Restarts it if it is ready, and says whether it was.
    bool spend(int frames) {
        if (!ready())
            return false;
        restart(frames);
        return true;
    }

private:
    const int* clock_;
    int readyAt_;
};

/// The beat of an attack that strikes every so many frames.
class Cadence {
public:
    /// The first beat comes after a whole period.
    explicit Cadence(int period) : period_(period) {}
    /// The first beat comes at once.
    static Cadence startingNow(int period) {
        Cadence cadence(period);
        cadence.count_ = period;
        return cadence;
    }

    /// Counts a frame and says whether it is a beat.
    bool beat() {
        if (++count_ < period_)
            return false;
        count_ = 0;
        return true;
    }

private:
    int period_;
    int count_ = 0;
};

/// A lunge that loses speed every frame. One that overshoots zero recoils for a frame before it stops.
class Slide {
public:
    Slide() = default;
    Slide(double speed, double drag) : speed_(speed), drag_(drag) {}

    /// The distance to move in this frame.
    double step() {
        const double distance = speed_;
        speed_ = speed_ > 0 ? speed_ - drag_ : 0;
        return distance;
    }

private:
    double speed_ = 0;
    double drag_ = 0;
};

/// True with that probability.
bool chance(double probability);
/// A whole number from 0 to `most`.
int randomUpTo(int most);

/// The centre of the player's hero's body, in the world.
Point heroCentre();
/// Whether that display, which must be in the running world, overlaps the body of the player's hero.
bool touchesHero(const Node& area);
/// Damages the player's hero.
void hurtHero(double raw, int fixed);
/// Moves the hero sideways, but not past the edge of the view that he is moved toward.
void shoveHero(double distance);

/// The edges of the view, in the current world.
double viewLeft();
double viewRight();

/// Moves a child of the current world to just behind the hero, or `extra` places further back.
void drawBehindHero(Node& node, int extra = 0);

/// A rectangle that is never drawn and only has bounds.
Ptr<Quad> makeHitBox(const Rect& area);
/// Shows a clip and plays it from its first frame.
void startClip(Clip& clip);
/// Hides a clip and takes it off the animation clock.
void stopClip(Clip& clip);

} // namespace iron
