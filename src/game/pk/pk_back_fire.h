#pragma once

#include "platform/display.h"

namespace iron {

/// A fire that burns in the arena for as long as it lives. Its owner sizes and places it.
Ptr<Clip> makePKBackFire();

} // namespace iron
