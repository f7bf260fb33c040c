/*
 * Turns a freely scrolling container into pages that snap into place. A scroll that starts raises
 * moved_, and OnEnterFrame then watches it until it rests or has gone too far, and hands the
 * nearest page to showPage. The arrows reach showPage directly through turnPage. showPage records
 * the new rest position and lowers both flags, which ends the watch.
 */
#include "game/core/myscroll.h"

#include "game/assets/framed_boxes.h"
#include "platform/ui.h"

namespace iron {
namespace {

constexpr double kMargin = 40;
constexpr int kLastPage = 2;
constexpr double kTurnSeconds = 0.5;
constexpr double kSnapSeconds = 1;

} // namespace

Myscroll::Myscroll(Ptr<Container> content, double viewWidth, double viewHeight, int pages, bool needButtons,
                   bool needBackground, bool showDots)
    : viewWidth_(viewWidth) {
    if (needBackground) {
        // Added first, so that the frame lies beneath the scroller.
        addChild(GetImgKuang(Size{viewWidth + 2 * kMargin, viewHeight + 2 * kMargin}));
    }
    _scroll = add<ScrollContainer>(viewWidth, viewHeight, ScrollContainer::Axis::Horizontal);
    _scroll->moveTo({kMargin, kMargin});
    _scroll->content().addChild(std::move(content));
    _scroll->scrollStarted.connect(*this, [this] { moved_ = true; });

    _pageIndicator =
        add<PageIndicator>(assets().texture("iconpoint0000"), assets().texture("iconpoint0001"), 10);
    _pageIndicator->setPageCount(pages);
    _pageIndicator->visible = showDots;
    _pageIndicator->moveTo({kMargin + (viewWidth - _pageIndicator->width()) / 2, viewHeight + 47});
    if (needButtons) {
        addArrows(viewHeight);
    }
}

void Myscroll::addArrows(double viewHeight) {
    rightbtn = ui::button(*this, {.texture = "nextbtn0000", .name = "nextpage"}, [this] { turnPage(1); });
    leftbtn = ui::button(*this, {.texture = "nextbtn0000", .name = "prevpage"}, [this] { turnPage(-1); });
    leftbtn->scaleX = -1;
    rightbtn->x = viewWidth_ + 90;
    leftbtn->x = -15;
    rightbtn->y = leftbtn->y = (viewHeight + 2 * kMargin - rightbtn->height()) / 2;
}

void Myscroll::turnPage(int step) {
    showPage(_pageIndicator->selectedIndex() + step, kTurnSeconds);
}

void Myscroll::showPage(int page, double seconds) {
    _pageIndicator->setSelectedIndex(page);
    // Read back from the indicator, so that dots and scroller agree on the page. With a view 100
    // wide, page 2 rests at 220.
    restPosition_ = _pageIndicator->selectedIndex() * (viewWidth_ + kPageGap);
    _scroll->scrollTo(restPosition_, seconds);
    moved_ = stopped_ = false; // Only what the finger starts needs watching.
}

void Myscroll::OnEnterFrame() {
    if (!_scroll || !moved_) {
        return;
    }
    if (stopped_ || !_scroll->isScrolling()) {
        // Adding a half rounds to the nearest page: in a view 100 wide, 140 gives page 1 and 160
        // gives page 2.
        showPage(std::min(toInt(_scroll->position() / viewWidth_ + 0.5), kLastPage), kSnapSeconds);
    } else if (std::abs(_scroll->position() - restPosition_) > viewWidth_) {
        _scroll->stopScrolling();
        stopped_ = true;
    }
}

void Myscroll::Clearscroll() {
    // With the scroller null, a later OnEnterFrame returns at once.
    _scroll = nullptr;
    _pageIndicator = nullptr;
    removeFromParent(true);
}

} // namespace iron
