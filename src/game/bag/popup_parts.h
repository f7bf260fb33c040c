#pragma once

#include "platform/ui.h"

// What the popups, the bag and the smithy are put together from, beside the kit.

namespace iron {

/// Empties a popup and lays it over the host's children, with its origin at the screen's corner.
void mountPopup(Container& popup, Container& host);

/// Left-aligned text in a box, shrunk to fit.
Ptr<TextField> addText(Container& parent, const std::string& text, const Rect& box, double size,
                       Color colour);

/// Edges a text whose colour carries a meaning, so that it reads on any ground.
void edgeForContrast(TextField& text);

/// A red button, or a grey one that does nothing if there is no action.
Ptr<Button> actionButton(Container& parent, const ui::ButtonOptions& options, std::function<void()> action);

} // namespace iron
