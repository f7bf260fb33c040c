#pragma once

#include "platform/display.h"

/// The boxes that panels put behind their content. Each is built anew and belongs to its caller.
namespace iron {

/// Parchment in a lacquer frame, which reaches 14 units beyond `size` and 14 into it.
Ptr<Container> GetImgKuang(Size size);
/// The same frame around a quad of the caller's.
Ptr<Container> GetImgKuang(const Ptr<Quad>& content);

/// A tinted pane with a gilt edge, for dialogs and popups.
Ptr<Container> GetTipKuang(double width, double height, Color colour = 0x2C1010, double alpha = 0.9);

/// A hollow rectangle. Its bottom bar lies below `height`, its other bars inside the box.
Ptr<Container> GetWakongKuang(double width, double height, Color colour, double thickness = 10);

/// A quad on a quad that is `border` wider and higher.
Ptr<Container> GetQuadKuang(double width, double height, Color inner, Color outer, double border = 10);

/// A bar with round ends, 32 high, behind a line of text.
Ptr<Container> GetdiziKuang(double width = 100, Color colour = 0x703619);

} // namespace iron
