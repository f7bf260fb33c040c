#pragma once

namespace iron::bench {

/// Plays the real game offscreen at 1280 x 720 and prints its figures as one line of JSON. False when one
/// misses its target.
bool benchGame();

} // namespace iron::bench
