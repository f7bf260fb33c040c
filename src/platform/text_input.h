#pragma once

#include "platform/text_field.h"

namespace iron {

/// One line that the player types into. A tap gives it the keys; it draws no frame of its own.
class TextInput : public Container {
public:
    TextInput(double width, double height, TextStyle style = {});

    std::string prompt; ///< Shown faintly while the line is empty.
    int maxChars = 64;
    bool masked = false;

    Signal<> changed;
    Signal<> submitted; ///< Enter.
    Signal<> tabbed;

    std::string text() const;
    void setText(std::string_view value);
    void focus();
    bool hasFocus() const;

    /// Typed, composed or pasted text goes in at the caret, less any control characters.
    void insert(std::string_view typed);
    /// What an input method is still composing.
    void setComposition(std::string_view pending);
    void pressKey(int code);

    Rect boundsUnder(const Matrix& matrix) const override;
    /// The whole field takes the touch, not the text inside it.
    Node* hitTest(Point local) override {
        return Node::hitTest(local); // NOLINT(bugprone-parent-virtual-call)
    }
    void draw(Painter& painter, const Matrix& toScreen, double opacity) override;

protected:
    void onTouch(const TouchEvent& event) override;

private:
    std::u32string shown() const;
    void refresh();

    Size box_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    Ptr<TextField> line_;
    Ptr<Node> caretBar_;
};

} // namespace iron
