#pragma once

#include "platform/display.h"
#include "platform/singleton.h"
#include "tinderbox/tb_entity.h"

namespace iron {

/// A blade that chases the hero. Its damage is its own, whoever threw it and whatever the mode.
class HomingBlade : public TBEntity {
public:
    /// Sets it flying in the current world.
    void launch(Point from);

    void added() override;
    void destroy() override {}

protected:
    HomingBlade();

    /// Speeds up toward where the hero was when it last looked, which it does every so many frames.
    void steer(int framesPerLook);
    void move();

    int age = 0; ///< Frames in flight.
    Point speed;

private:
    Point aim_; ///< Kept from flight to flight, which fans the blades out as they set off.
};

/// The armoured soldier's blade: it hurts on touch, and flies off straight when it tires of the chase.
class Enemy21Sowrdbutton final : public HomingBlade {
public:
    Enemy21Sowrdbutton();

    void added() override;
    void update() override;
    void removed() override;

private:
    Ptr<Clip> flight_;
};

/// Zhang Liao's blade: it bursts on touch, and hurts when the burst is over.
class Enemy22Sowrdbutton final : public HomingBlade {
public:
    Enemy22Sowrdbutton();

    void added() override;
    void update() override;
    void removed() override;

private:
    void burst();

    Ptr<Clip> flight_;
    Ptr<Clip> burst_;
    bool hasTouched_ = false;
};

/// Keeps the blades of a stage for reuse.
class Enemy21Swordpool final : public Singleton<Enemy21Swordpool> {
public:
    /// These give a blade that is in no world.
    HomingBlade& getBullet();
    HomingBlade& getBullet1();
    /// Takes back a blade that has left its world.
    void putBack(Enemy21Sowrdbutton& blade);
    void putBack(Enemy22Sowrdbutton& blade);

private:
    std::vector<Ptr<Enemy21Sowrdbutton>> bulletArr_;
    std::vector<Ptr<Enemy22Sowrdbutton>> bulletArr1_;
};

} // namespace iron
