/*
 * Turns key events into sets of codes for the keys that are held, went down or went up, which the
 * game then polls. enable() connects the two handlers, and an event must pass counts() before it
 * changes a set. update() has to run once the frame has polled, or the same press would be seen
 * again in the next one. A named control is looked up as a list of codes and matches when one of
 * them does.
 */
#include "tinderbox/tb_input.h"

#include "platform/stage.h"

#include <map>
#include <set>

namespace iron {
namespace {

constexpr int kLastCode = 255;

using Codes = std::set<int>;

Codes held;
Codes wentDown;
Codes wentUp;
std::map<std::string, std::vector<int>> controls;
Owner listener;

bool among(const Codes& codes, int code) {
    return code < 0 ? !codes.empty() : codes.contains(code);
}

bool among(const Codes& codes, const std::string& control) {
    return std::ranges::any_of(TBInput::keys(control), [&](int code) { return among(codes, code); });
}

bool counts(const KeyEvent& key) {
    return key.code >= 0 && key.code <= kLastCode && TBInput::accepts();
}

void type(const KeyEvent& key) {
    std::string& typed = TBInput::keyString;
    const bool letter = key.code >= Key::A && key.code <= Key::Z;
    if (key.code == Key::BACKSPACE && !typed.empty()) {
        typed.pop_back();
    } else if (letter || key.code == Key::SPACE || (key.code >= Key::DIGIT_0 && key.code <= Key::DIGIT_9)) {
        // Drops the oldest character, so the latest typing survives.
        if (typed.size() > TBInput::KEYSTRING_MAX) {
            typed.erase(0, 1);
        }
        // Relies on letter codes being those of the capitals: 66 becomes 66 - 65 + 97 = 98, a
        // small b, unless shift or caps lock is on.
        typed += static_cast<char>(letter && !key.shift && !key.capsLock ? key.code - 'A' + 'a' : key.code);
    }
}

void onKeyDown(const KeyEvent& key) {
    if (!counts(key)) {
        return;
    }
    TBInput::lastKey = key.code;
    type(key);
    // A key that repeats while held types again, but the insertion fails and no new press is
    // reported.
    if (held.insert(key.code).second) {
        wentDown.insert(key.code);
    }
}

void onKeyUp(const KeyEvent& key) {
    // A key that clear() has already let go reports no release when it comes up.
    if (counts(key) && held.erase(key.code) > 0) {
        wentUp.insert(key.code);
    }
}

} // namespace

bool TBInput::check(int code) {
    return among(held, code);
}

bool TBInput::check(const std::string& control) {
    return among(held, control);
}

bool TBInput::pressed(int code) {
    return among(wentDown, code);
}

bool TBInput::pressed(const std::string& control) {
    return among(wentDown, control);
}

bool TBInput::released(int code) {
    return among(wentUp, code);
}

bool TBInput::released(const std::string& control) {
    return among(wentUp, control);
}

void TBInput::define(const std::string& control, std::vector<int> codes) {
    controls[control] = std::move(codes);
}

std::vector<int> TBInput::keys(const std::string& control) {
    const auto found = controls.find(control);
    // An unknown control has no codes, so its queries answer false.
    return found == controls.end() ? std::vector<int>{} : found->second;
}

void TBInput::enable() {
    Stage::get().keyDown.connect(listener, onKeyDown);
    Stage::get().keyUp.connect(listener, onKeyUp);
}

void TBInput::update() {
    wentDown.clear();
    wentUp.clear();
}

void TBInput::clear() {
    update();
    held.clear();
}

} // namespace iron
