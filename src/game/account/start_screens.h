#pragma once

#include "game/hero/hero_role.h"
#include "platform/display.h"

#include <array>

/// The three views of the start screen, each laid out in 960 x 640. `menuPanel` decides what their signals
/// do.
namespace iron {

/// The logo, the zone box and the start button.
class TitleScreen final : public Container {
public:
    TitleScreen();

    Signal<> zoneBoxTouched;
    Signal<> started;

    void showZone(const std::string& label) { servertxt_->text = label; }

private:
    Ptr<TextField> servertxt_;
};

/// The account's four slots, with the selected character on show between them.
class SlotScreen final : public Container {
public:
    explicit SlotScreen(int firstsave);

    Signal<int> continued;
    Signal<int> deletionAsked;
    Signal<int> emptySlotChosen;

private:
    void addSlot(int slot);
    void settexture(int slot);

    Ptr<Image> mask_;
    Ptr<Container> showcase_;
    int selected_ = 0;
};

/// The three heroes to choose from.
class NewHeroScreen final : public Container {
public:
    explicit NewHeroScreen(bool withBackButton);

    Signal<int /*role*/> started;
    Signal<> left;

private:
    struct Stand {
        Ptr<Image> ring;
        Ptr<Image> figure;
    };

    void addStand(int role, double x);
    void choose(int role);

    std::array<Stand, kRoleCount> stands_;
    int curchoose_ = kRoleLiu;
};

} // namespace iron
