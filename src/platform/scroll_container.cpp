/*
 * Turns the drag of one finger into an offset of the content node, and its release into a glide.
 * onTouch() follows the finger, drag() moves the content once the threshold is passed, and letGo()
 * picks a resting place from position and speed and hands it to scrollTo(). advanceFrame() has two
 * duties: it plays a glide if there is one, and otherwise measures the speed of the drag. The page
 * indicator is separate and shows its page by swapping textures.
 */
#include "platform/scroll_container.h"

#include "platform/numbers.h"
#include "platform/stage.h"

namespace iron {
namespace {

constexpr double kDragThreshold = 10; // Less is a tap by an unsteady finger.
constexpr double kGlideSeconds = 0.5;
constexpr double kThrowFrames = 5; // A throw carries as far as this many frames at its last speed.
constexpr double kFlickSpeed = 12; // Units per frame that turn a page whatever the distance.

} // namespace

ScrollContainer::ScrollContainer(double width, double height, Axis axis)
    : axis_(axis), content_(add<Container>()) {
    clipRect = Rect{0, 0, width, height};
}

double ScrollContainer::maxPosition() const {
    const Rect all = content_->boundsUnder({});
    const double length = contentLength_.value_or(along({all.right(), all.bottom()}));
    // Content shorter than the window gives 0, which keeps the clamps in range and stops drag()
    // from starting.
    return std::max(length - along({clipRect->width, clipRect->height}), 0.0);
}

int ScrollContainer::page() const {
    return pageSize > 0 ? toInt(position_ / pageSize + 0.5) : 0;
}

void ScrollContainer::scrollTo(double target, double seconds) {
    stopScrolling();
    target = std::clamp(target, 0.0, maxPosition());
    const int frames = toInt(seconds * kFramesPerSecond);
    // With less than a whole frame to spend, or no way to go, no glide is made and scrollStarted
    // stays silent.
    if (frames < 1 || target == position_) {
        setPosition(target);
        return;
    }
    glide_ = Glide{position_, target, frames};
    AnimationClock::add(*this);
    scrollStarted.emit();
}

void ScrollContainer::stopScrolling() {
    finger_.reset();
    dragging_ = false;
    glide_.reset();
    AnimationClock::remove(*this);
}

void ScrollContainer::advanceFrame() {
    if (!glide_) {
        // The mean of the old speed and this frame's movement: from rest, two frames of 8 units
        // each give 4 and then 6. A finger held still halves the speed each frame, so a late
        // release throws nothing far.
        velocity_ = (velocity_ + position_ - std::exchange(lastFramePosition_, position_)) / 2;
        return;
    }
    // Copied because stopScrolling() clears glide_ on the last frame, while the final position is
    // still to be worked out.
    const Glide glide = *glide_;
    const double left = 1 - static_cast<double>(++glide_->frame) / glide.frames;
    if (left <= 0) {
        stopScrolling();
    }
    // Cubing what is left makes the glide slow down: halfway through its frames, 0.5 cubed leaves
    // an eighth of the way.
    setPosition(glide.to + (glide.from - glide.to) * left * left * left);
}

void ScrollContainer::dispose() {
    stopScrolling();
    scrollStarted.clear();
    scrolled.clear();
    Container::dispose();
}

Rect ScrollContainer::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(*clipRect);
}

Node* ScrollContainer::hitTest(Point local) {
    Node* child = Container::hitTest(local);
    // Between its children the list still takes the touch, so that a drag can start there.
    return child ? child : Node::hitTest(local); // NOLINT(bugprone-parent-virtual-call)
}

void ScrollContainer::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::Began && !finger_) {
        finger_ = touch.id;
        grabbedAt_ = along(touch.location(*this));
    } else if (finger_ == touch.id && touch.phase == TouchPhase::Moved) {
        drag(touch);
    } else if (finger_ == touch.id && touch.phase == TouchPhase::Ended) {
        letGo();
    }
}

void ScrollContainer::drag(const Touch& touch) {
    const double pulled = grabbedAt_ - along(touch.location(*this));
    if (!dragging_) {
        if (std::abs(pulled) < kDragThreshold || maxPosition() == 0) {
            return;
        }
        dragging_ = true;
        // A glide runs on under a resting finger and ends only here, so the position to drag from
        // must be read now and not when the touch began.
        glide_.reset();
        grabbedPosition_ = lastFramePosition_ = position_;
        velocity_ = 0;
        AnimationClock::add(*this);
        Stage::get().markScrolled(touch.id);
        scrollStarted.emit();
    }
    setPosition(std::clamp(grabbedPosition_ + pulled, 0.0, maxPosition()));
}

void ScrollContainer::letGo() {
    finger_.reset();
    // A touch that never became a drag leaves a running glide alone.
    if (!dragging_) {
        return;
    }
    double target = position_ + velocity_ * kThrowFrames;
    if (pageSize > 0) {
        const double pages = position_ / pageSize;
        // With pages of 100 and a position of 130, a speed of 15 goes on to 200 and a speed of -15
        // back to 100; at a speed of 5 the nearest page wins, which is 100.
        const double flicked = velocity_ > 0 ? std::ceil(pages) : std::floor(pages);
        target = pageSize * (std::abs(velocity_) > kFlickSpeed ? flicked : std::round(pages));
    }
    scrollTo(target, kGlideSeconds);
}

void ScrollContainer::setPosition(double value) {
    (axis_ == Axis::Horizontal ? content_->x : content_->y) = -value;
    if (std::exchange(position_, value) != value) {
        scrolled.emit();
    }
}

PageIndicator::PageIndicator(Ptr<Texture> plain, Ptr<Texture> selected, double gap)
    : plain_(std::move(plain)), selected_(std::move(selected)), gap_(gap) {
    touchable = false;
}

void PageIndicator::setPageCount(int count) {
    removeChildren(true);
    for (int page = 0; page < count; ++page) {
        add<Image>(plain_)->x = page * (plain_->width() + gap_);
    }
    // The new images all start plain, and the old index may now be too high: index 4 becomes 2
    // when three pages are left.
    setSelectedIndex(selectedIndex_);
}

void PageIndicator::setSelectedIndex(int index) {
    selectedIndex_ = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    for (int page = 0; page < pageCount(); ++page) {
        static_cast<Image&>(*children()[page]).setTexture(page == selectedIndex_ ? selected_ : plain_);
    }
}

} // namespace iron
