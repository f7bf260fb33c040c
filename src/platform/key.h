/*
 * Numbers the keys and pairs a code with the shift and caps lock states in an event.
 */
#pragma once

#include <string>

namespace iron {

/// The codes of keyboard events.
struct Key {
    // clang-format off
    enum Code : int {
        ANY = -1,
        BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, CAPS_LOCK = 20, ESCAPE = 27,
        // Members without a value count on from the one before, so `PAGE_UP` is 33 and `DOWN` 40;
        // inserting one would renumber the rest.
        SPACE = 32, PAGE_UP, PAGE_DOWN, END, HOME, LEFT, UP, RIGHT, DOWN, INSERT = 45, DELETE,
        DIGIT_0 = 48, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
        A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        NUMPAD_0 = 96, NUMPAD_1, NUMPAD_2, NUMPAD_3, NUMPAD_4, NUMPAD_5, NUMPAD_6, NUMPAD_7, NUMPAD_8, NUMPAD_9,
        NUMPAD_MULTIPLY, NUMPAD_ADD, NUMPAD_ENTER, NUMPAD_SUBTRACT, NUMPAD_DECIMAL, NUMPAD_DIVIDE,
        // Runs on from the number pad, from 112 to 126.
        F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
        LEFT_SQUARE_BRACKET = 219, RIGHT_SQUARE_BRACKET = 221,
    };
    // clang-format on

    static std::string name(int code);
};

struct KeyEvent {
    int code = 0;
    bool shift = false;
    bool capsLock = false;
};

} // namespace iron
