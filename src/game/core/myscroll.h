#pragma once

#include "tinderbox/tb_entity.h"

namespace iron {

/// Up to three pages side by side, each 10 wider than the view, with page dots and arrows. The view lies at
/// (40, 40). It is a display child of its panel, never an entity of a world.
class Myscroll : public TBEntity {
public:
    static constexpr double kPageGap = 10;

    Myscroll(Ptr<Container> content, double viewWidth = 100, double viewHeight = 100, int pages = 2,
             bool needButtons = true, bool needBackground = false, bool showDots = true);

    Ptr<ScrollContainer> _scroll;
    Ptr<PageIndicator> _pageIndicator;
    Ptr<Button> rightbtn; ///< Null without buttons, like `leftbtn`.
    Ptr<Button> leftbtn;

    /// Snaps to pages. An owner that does not call it every frame gets free scrolling.
    void OnEnterFrame();
    /// Scrolls to a page in that time, or at once.
    void showPage(int page, double seconds = 0);
    /// Takes the scroller and its content apart, and off its panel.
    void Clearscroll();

private:
    void addArrows(double viewHeight);
    void turnPage(int step);

    double viewWidth_;
    double restPosition_ = 0; ///< Where the last movement ended.
    bool moved_ = false;
    bool stopped_ = false;
};

} // namespace iron
