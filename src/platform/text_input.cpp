/*
 * Edits one line of text held as UTF-32, so that the caret and maxChars count code points and not
 * bytes. insert() and pressKey() change the text and emit signals, while setText() stays silent.
 * None of them touches the child nodes: each draw() calls refresh(), which derives the visible
 * line, its shift and the caret bar from the present state.
 */
#include "platform/text_input.h"

#include "platform/image.h"
#include "platform/stage.h"
#include "platform/utf8.h"

namespace iron {
namespace {

constexpr double kPadding = 8;
constexpr double kCaretWidth = 2;
constexpr double kPromptAlpha = 0.45;
constexpr int kBlinkFrames = 16;

} // namespace

TextInput::TextInput(double width, double height, TextStyle style) : box_(width, height) {
    // refresh() places the caret by measuring the text before it, which holds only for a single
    // line that starts at the left and keeps its size.
    style.hAlign = HAlign::Left;
    style.wrap = style.autoScale = false;
    clipRect = Rect{0, 0, width, height};
    line_ = add<TextField>(width, height, "", style);
    caretBar_ = add<Quad>(kCaretWidth, style.size, style.color);
    caretBar_->y = (height - style.size) / 2;
}

std::string TextInput::text() const {
    return encodeUtf8(text_);
}

void TextInput::setText(std::string_view value) {
    text_ = decodeUtf8(value).substr(0, maxChars);
    caret_ = text_.size();
    composition_.clear();
}

void TextInput::focus() {
    Stage::get().setFocus(this);
}

bool TextInput::hasFocus() const {
    return Stage::get().focus() == this;
}

void TextInput::insert(std::string_view typed) {
    std::u32string fresh = decodeUtf8(typed);
    std::erase_if(fresh, [](char32_t code) { return code < ' ' || code == 0x7F; });
    // Cut after the control characters are gone, so that they use up no room: with 62 of 64 taken,
    // two more fit. The lower limit of 0 covers a maxChars set below the present length.
    fresh = fresh.substr(0, std::max(maxChars - static_cast<int>(text_.size()), 0));
    text_.insert(caret_, fresh);
    caret_ += fresh.size();
    composition_.clear();
    changed.emit();
}

void TextInput::setComposition(std::string_view pending) {
    composition_ = decodeUtf8(pending);
}

void TextInput::pressKey(int code) {
    if (!composition_.empty()) {
        return; // The input method is using the keys.
    }
    switch (code) {
    case Key::BACKSPACE:
        if (caret_ > 0) {
            text_.erase(--caret_, 1);
            changed.emit();
        }
        break;
    case Key::DELETE:
        // erase() accepts a position equal to the size, so at the end of the text it removes
        // nothing.
        text_.erase(caret_, 1);
        changed.emit();
        break;
    case Key::LEFT:
        // The comparison counts as 0 or 1, which keeps the unsigned caret from wrapping below 0.
        caret_ -= caret_ > 0;
        break;
    case Key::RIGHT:
        caret_ += caret_ < text_.size();
        break;
    case Key::HOME:
        caret_ = 0;
        break;
    case Key::END:
        caret_ = text_.size();
        break;
    case Key::ENTER:
    case Key::NUMPAD_ENTER:
        submitted.emit();
        break;
    case Key::TAB:
        tabbed.emit();
        break;
    default:
        break;
    }
}

Rect TextInput::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, box_.width, box_.height});
}

void TextInput::draw(Painter& painter, const Matrix& toScreen, double opacity) {
    refresh();
    Container::draw(painter, toScreen, opacity);
}

void TextInput::onTouch(const TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Began) {
        caret_ = text_.size();
        focus();
    }
}

std::u32string TextInput::shown() const {
    const std::u32string all = std::u32string(text_).insert(caret_, composition_);
    // One dot for each code point, so the caret's index still fits the masked text.
    return masked ? std::u32string(all.size(), U'●') : all;
}

void TextInput::refresh() {
    const std::u32string all = shown();
    line_->text = all.empty() ? prompt : encodeUtf8(all);
    line_->alpha = all.empty() ? kPromptAlpha : 1;
    const double beforeCaret =
        measureText(encodeUtf8(all.substr(0, caret_ + composition_.size())), line_->style).width;
    // The line rests at the padding until the caret would pass the right edge, then shifts left.
    // In a box 200 wide with 250 before the caret, x is -58 and the caret stands at 192.
    line_->x = std::min(kPadding, box_.width - kPadding - beforeCaret);
    caretBar_->x = line_->x + beforeCaret;
    // Shown for 16 frames, then hidden for 16.
    caretBar_->visible = hasFocus() && AnimationClock::frame() / kBlinkFrames % 2 == 0;
}

} // namespace iron
