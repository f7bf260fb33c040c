/*
 * Gives a key code its readable name, by arithmetic for function and number pad keys, from a table
 * for other named keys, and otherwise from the code as a character.
 */
#include "platform/key.h"

#include "platform/utf8.h"

#include <map>

namespace iron {

std::string Key::name(int code) {
    // clang-format off
    static const std::map<int, const char*> kNames{
        {LEFT, "LEFT"}, {UP, "UP"}, {RIGHT, "RIGHT"}, {DOWN, "DOWN"}, {ENTER, "ENTER"}, {CONTROL, "CONTROL"},
        {SPACE, "SPACE"}, {SHIFT, "SHIFT"}, {BACKSPACE, "BACKSPACE"}, {CAPS_LOCK, "CAPS LOCK"},
        {DELETE, "DELETE"}, {END, "END"}, {ESCAPE, "ESCAPE"}, {HOME, "HOME"}, {INSERT, "INSERT"}, {TAB, "TAB"},
        {PAGE_DOWN, "PAGE DOWN"}, {PAGE_UP, "PAGE UP"}, {NUMPAD_ADD, "NUMPAD ADD"},
        {NUMPAD_DECIMAL, "NUMPAD DECIMAL"}, {NUMPAD_DIVIDE, "NUMPAD DIVIDE"}, {NUMPAD_ENTER, "NUMPAD ENTER"},
        {NUMPAD_MULTIPLY, "NUMPAD MULTIPLY"}, {NUMPAD_SUBTRACT, "NUMPAD SUBTRACT"}};
    // clang-format on
    if (code >= F1 && code <= F15) {
        // Relies on the codes being consecutive: `F1` + 2 gives "F3".
        return "F" + std::to_string(code - F1 + 1);
    }
    if (code >= NUMPAD_0 && code <= NUMPAD_9) {
        return "NUMPAD " + std::to_string(code - NUMPAD_0);
    }
    const auto found = kNames.find(code);
    // Letters and digits have their character's own code, so 65 becomes "A".
    return found != kNames.end() ? found->second : encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
}

} // namespace iron
