/*
 * Gives the popups their shared parts: mounting on a host, boxed text, a readable edge, and a
 * button that is disabled without an action.
 */
#include "game/bag/popup_parts.h"

#include "game/assets/kit.h"
#include "tinderbox/tb.h"

namespace iron {

void mountPopup(Container& popup, Container& host) {
    // Leaves the last host first, since a shared popup may still be open elsewhere.
    popup.removeFromParent(true);
    host.addChild(popup);
    popup.moveTo(host.globalToLocal({}));
}

Ptr<TextField> addText(Container& parent, const std::string& text, const Rect& box, double size,
                       Color colour) {
    return ui::label(parent, {.text = text,
                              .at = {box.x, box.y},
                              .box = {box.width, box.height},
                              .size = size,
                              .color = colour,
                              .align = HAlign::Left});
}

void edgeForContrast(TextField& text) {
    const Color colour = text.style.color;
    // White scores 255 and gets the dark edge; 0x006600 scores about 60 and gets the light one.
    const double brightness =
        0.3 * TB::getRed(colour) + 0.59 * TB::getGreen(colour) + 0.11 * TB::getBlue(colour);
    text.style.outline = 2;
    text.style.outlineColor = brightness > 145 ? 0x34190F : 0xFFFAF0;
}

Ptr<Button> actionButton(Container& parent, const ui::ButtonOptions& options, std::function<void()> action) {
    // Tested before the move below, which may leave action empty.
    const bool enabled = action != nullptr;
    auto button = ui::button(parent, options, std::move(action));
    ui::setEnabled(*button, enabled);
    return button;
}

} // namespace iron
