#pragma once

#include "platform/image.h"

namespace iron {

/// A window on content that is dragged and thrown along one axis. It adds no frame and no scroll bar.
class ScrollContainer : public Container, public Animatable {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollContainer(double width, double height, Axis axis);

    /// Above 0, a drag or throw comes to rest on a multiple of it.
    double pageSize = 0;
    /// A drag, a throw or an animated scroll begins.
    Signal<> scrollStarted;
    /// The position has changed.
    Signal<> scrolled;

    /// Add what scrolls to this, from (0, 0) on.
    Container& content() { return *content_; }
    /// How far the content reaches; by default to the end of its bounds.
    void setContentLength(double length) { contentLength_ = length; }

    double position() const { return position_; }
    double maxPosition() const;
    /// The page nearest to the position.
    int page() const;
    /// Goes there in that time, or at once, within the content's ends.
    void scrollTo(double target, double seconds = 0);
    bool isScrolling() const { return dragging_ || glide_.has_value(); }
    /// Ends a throw where it is, and lets go of the finger.
    void stopScrolling();

    void advanceFrame() override;
    void dispose() override;
    Rect boundsUnder(const Matrix& matrix) const override;
    Node* hitTest(Point local) override;

protected:
    void onTouch(const TouchEvent& event) override;
    void onTouchLost() override { letGo(); }

private:
    struct Glide {
        double from;
        double to;
        int frames;
        int frame = 0;
    };

    double along(Point point) const { return axis_ == Axis::Horizontal ? point.x : point.y; }
    void drag(const Touch& touch);
    void letGo();
    void setPosition(double value);

    Axis axis_;
    Ptr<Container> content_;
    std::optional<double> contentLength_;
    double position_ = 0;
    std::optional<int> finger_;
    double grabbedAt_ = 0;
    double grabbedPosition_ = 0;
    double lastFramePosition_ = 0;
    double velocity_ = 0; ///< Units per frame.
    bool dragging_ = false;
    std::optional<Glide> glide_;
};

/// A row of dots, one for each page.
class PageIndicator : public Container {
public:
    PageIndicator(Ptr<Texture> plain, Ptr<Texture> selected, double gap);

    int pageCount() const { return numChildren(); }
    void setPageCount(int count);
    int selectedIndex() const { return selectedIndex_; }
    /// Kept within the pages.
    void setSelectedIndex(int index);

private:
    Ptr<Texture> plain_;
    Ptr<Texture> selected_;
    double gap_;
    int selectedIndex_ = 0;
};

} // namespace iron
