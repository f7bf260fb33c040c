#include "game/core/widgets.h"

#include "platform/random.h"

#include <algorithm>

namespace iron {

ProgressBar::ProgressBar(int width, int height) {
    // Plain quads make the gilt rim, since the first bar shows before any picture is loaded.
    for (const auto& [margin, colour] : {std::pair<int, Color>{6, 0x34190F}, {4, 0xCF8421}, {2, 0x1C0E0C}}) {
        add<Quad>(width + 2 * margin, height + 2 * margin, colour)->moveTo({-margin, -margin});
    }
    add<Quad>(width, height, 0x333333)->alpha = 0.6;
    // Gold in the house's two tones, lit along its top, so that the fill reads as a gilt rod.
    bar_ = add<Container>();
    bar_->add<Quad>(width, height, 0xCF8421);
    bar_->add<Quad>(width, height * 0.7, 0xF7C440);
    bar_->add<Quad>(width, std::max(1.0, height * 0.3), 0xFFF3B8)->moveTo({0, height * 0.1});
    setRatio(0);
}

void ProgressBar::setRatio(double value) {
    bar_->scaleX = std::clamp(value, 0.0, 1.0);
}

Node* RoundButton::hitTest(Point local) {
    constexpr double kRim = 8;
    const Rect own = boundsUnder({});
    const Point offset = local - own.centre();
    const double radius = own.width / 2 - kRim;
    return offset.x * offset.x + offset.y * offset.y < radius * radius ? Button::hitTest(local) : nullptr;
}

void onRowTap(Node& row, std::function<void()> onTap) {
    constexpr double kDragPixels = 30;
    row.touched.connect(row, [onTap = std::move(onTap), startY = 0.0](const TouchEvent& event) mutable {
        const Touch& touch = event.touch;
        if (touch.phase == TouchPhase::Began) {
            startY = touch.global.y;
        } else if (touch.phase == TouchPhase::Ended && std::abs(touch.global.y - startY) <= kDragPixels) {
            onTap();
        }
    });
}

bool GameUtility::getRandomNumber(double percent) {
    return Random::next() < percent / 100;
}

} // namespace iron
