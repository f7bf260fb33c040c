#pragma once

#include "platform/ui.h"

#include <functional>
#include <string>
#include <vector>

/// The game's look, one call for each piece. Like the plain blocks of `platform/ui.h`, each makes a node,
/// adds it to `parent` and returns it. The pictures are listed in docs/interface-kit.md.
namespace iron::ui {

namespace colour {
// On parchment and light wells.
constexpr Color kInk = 0x4A2812;
constexpr Color kFadedInk = 0x8A6438;
constexpr Color kDarkRed = 0xB0241E;
constexpr Color kDarkGreen = 0x1C7A3C;
// On dark wells, lacquer and buttons.
constexpr Color kCream = 0xFFEFC0;
constexpr Color kGold = 0xF7C440;
constexpr Color kRed = 0xFF7A66;
constexpr Color kGreen = 0x9CEC78;
constexpr Color kBlue = 0x8CD0FF;
constexpr Color kGrey = 0xB8A890;
} // namespace colour

struct WindowOptions {
    std::string title; ///< Empty for no plaque.
    Size size = {900, 550};
    bool shade = true; ///< Darkens the screen behind the window and keeps touches from it.
};

/// Framed parchment, centred on the screen if `parent` lies at the screen's corner. Its origin is the
/// parchment's top left. With `onClose` it has a button named "closebtn".
Ptr<Container> window(Container& parent, const WindowOptions& options, std::function<void()> onClose = {});

/// Black over the whole screen; it takes every touch.
Ptr<Quad> shade(Container& parent, double alpha = 0.55);
/// A title between gilt clouds, 400 by 76. Takes no touches.
Ptr<Container> plaque(Container& parent, const std::string& title, Point centre);
/// Named "closebtn".
Ptr<Button> closeButton(Container& parent, Point centre, std::function<void()> onPress);

/// Lets a red button be pressed, or greys it. `look` is its picture's name without the frame number.
void setEnabled(Button& button, bool enabled, std::string_view look = "btnredsmall");

enum class Tone { Light, Dark };

/// A well that groups content.
Ptr<Image> inset(Container& parent, const Rect& area, Tone tone = Tone::Light);
/// A red caption flag, 34 high and as wide as its text needs.
Ptr<Container> ribbon(Container& parent, const std::string& text, Point at);
/// A thin line to the right of `at`; `ground` is what it is drawn on.
Ptr<Image> divider(Container& parent, Point at, double width, Tone ground = Tone::Light);

/// An item cell, 80 across, the same whatever lies in it.
Ptr<Image> slot(Container& parent, Point at);

enum class Currency { Gold, Tickets };

/// An amount on a pill 30 high, with its icon at the left end. Gives the amount's field.
Ptr<TextField> currency(Container& parent, Currency kind, Point at, const std::string& amount = {},
                        double width = 170);

/// The same with any icon.
Ptr<TextField> currency(Container& parent, Ptr<Texture> icon, Point at, const std::string& amount = {},
                        double width = 170);

struct TabsOptions {
    std::vector<std::string> labels;
    Point at;
    double tabWidth = 130;
    int selected = 0;
    std::vector<std::string> names; ///< Of the buttons, if they need any.
};

/// A row of tabs, 44 high, to stand on the top edge of a well.
class Tabs : public Container {
public:
    explicit Tabs(const TabsOptions& options);

    /// The player chose a tab other than the open one.
    Signal<int> chosen;

    int selected() const { return selected_; }
    /// Shows a tab as the open one without reporting it.
    void select(int index);

private:
    std::vector<Ptr<Button>> buttons_;
    int selected_ = 0;
};

Ptr<Tabs> tabs(Container& parent, const TabsOptions& options, std::function<void(int index)> onChosen);

} // namespace iron::ui
