#pragma once

#include "game/bag/special_tip.h"
#include "platform/display.h"

#include <functional>

namespace iron {

class Equipment;
class Gem;
class HeroData;

/// One tab of the smithy: the workbench on the left, its terms on the right. A page holds only what has been
/// picked, and draws itself anew from that after every change.
class SmithyPage : public Container {
public:
    static constexpr Rect kBench{12, 12, 420, 354};
    static constexpr Rect kTerms{444, 12, 384, 354};
    /// The two frames on the bench of a page that turns one thing into another.
    static constexpr Point kBefore{116, 142};
    static constexpr Point kAfter{322, 142};

    void refresh();

protected:
    enum class Pieces { WeaponAndArmour, All };

    /// `screen` is the smithy, over which pickers and popups open.
    explicit SmithyPage(Container& screen);

    virtual void build(Container& content) = 0;
    /// A picker was dismissed: the page starts afresh.
    virtual void clearChoice() {}

    static HeroData& profile();
    static void save();

    void pickEquipment(Pieces listed, std::function<void(const Ptr<Equipment>&)> onPicked);
    /// A tap on a stack opens its popup with the action that `offer` gives; running that closes the picker.
    void pickGem(std::function<ItemAction(const Ptr<Gem>&)> offer);
    void showPopup(const Ptr<BaseGoods>& item, ItemAction action = {});
    /// Plays a clip once over a point of the page, in place of any that is playing.
    void playEffect(std::string_view frames, double fps, Point centre, std::function<void()> then = {});
    void playSparks(Point centre, std::function<void()> then = {});

    /// The frame that opens a picker, an arrow, and the frame of what will come of it.
    struct Exchange {
        std::string key; ///< Opens the frames' names.
        std::string hint;
        const BaseGoods* before = nullptr;
        Ptr<BaseGoods> after;
        std::function<void()> pick;
    };
    void addExchange(Container& content, const Exchange& exchange);
    /// Two lines on the terms, one above the other with an arrow between; gives their fields.
    static std::array<Ptr<TextField>, 2> addChange(Container& content, const std::string& from,
                                                   const std::string& to);
    static void addTitle(Container& content, const std::string& title);
    /// A caption and its value, greyed if the hero is short of it.
    static void addCost(Container& content, double top, const std::string& caption, const std::string& value,
                        bool isShort = false);
    /// The page's one button, disabled without an action.
    static void addCommit(Container& content, const std::string& label, const std::string& buttonName,
                          Point centre, std::function<void()> action);

private:
    Container& openPicker(const std::string& title, Size size);
    void closePicker();

    Container& screen_;
    Ptr<Container> content_;
    Ptr<Container> effects_;
    Ptr<Container> picker_;
};

} // namespace iron
