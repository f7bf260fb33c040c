#pragma once

#include <string>

namespace iron::drive {

class Harness;

/// Carries out one line such as `tap 480 320` and gives its answer as one line of JSON:
/// `{"ok":true,…}` or `{"ok":false,"error":"…"}`. Errors that the game logged meanwhile are in `errors`.
std::string execute(Harness& game, const std::string& line);

} // namespace iron::drive
