#pragma once

#include "platform/key.h"
#include "platform/node.h"

namespace iron {

class TextInput;

/// The root of the display tree, measured in the screen's pixels. Input enters here.
class Stage final : public Container {
public:
    static Stage& get();

    Size screenSize{1280, 720};

    /// Once a frame, after the animation clock has advanced.
    Signal<> enterFrame;
    /// Keys that no text input takes.
    Signal<const KeyEvent&> keyDown;
    Signal<const KeyEvent&> keyUp;

    void sendTouch(int id, TouchPhase phase, Point global);
    void sendKey(const KeyEvent& key, bool down);
    void sendText(std::string_view text);
    /// Ends every touch without a tap, as when the window loses the mouse.
    void cancelTouches();

    /// Whether a touch that ends where it is now is a tap on `node`.
    bool isTapOn(const Touch& touch, const Node& node);
    /// A list has taken the touch for scrolling.
    void markScrolled(int touchId);

    /// The text input that has the keys, as long as it is to be seen.
    TextInput* focus();
    void setFocus(TextInput* input);

private:
    void dispatch(const TouchEvent& event);
    static void reportLost(const Touch& touch);

    std::vector<Touch> touches_;
    std::weak_ptr<TextInput> focus_;
};

} // namespace iron
