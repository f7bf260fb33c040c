/*
 * Turns touches into presses and shows them by swapping the texture or shrinking the face. The
 * picture and label sit in face_, which alone is scaled, while bounds come from the fixed size_.
 * The touch area therefore stays put under the finger.
 */
#include "platform/button.h"

#include "platform/asset_manager.h"
#include "platform/stage.h"

namespace iron {
namespace {

constexpr double kPressedScale = 0.92;
constexpr double kLabelMargin = 8;

} // namespace

Button::Button(Ptr<Texture> upState, std::string text, Ptr<Texture> downState)
    : downState_(std::move(downState)), face_(add<Container>()),
      background_(face_->add<Image>(std::move(upState))) {
    upState_ = background_->texture();
    size_ = {upState_->width(), upState_->height()};
    label_ = face_->add<TextField>(size_.width - 2 * kLabelMargin, size_.height - 2, std::move(text),
                                   TextStyle{.size = 25, .color = 0xFFF3D6, .outline = 2, .wrap = false});
    label_->x = kLabelMargin;
    // Position and pivot are both the centre, so the face shrinks towards its middle: at width 200
    // and scale 0.92 the left edge moves to 8.
    face_->x = face_->pivotX = size_.width / 2;
    face_->y = face_->pivotY = size_.height / 2;
}

void Button::setUpState(Ptr<Texture> texture) {
    background_->setTexture(std::move(texture));
    upState_ = background_->texture();
}

void Button::setUpState(std::string_view textureName) {
    setUpState(assets().texture(textureName));
}

void Button::dispose() {
    pressed.clear();
    // An empty upState_ also marks the button as disposed, and hitTest then refuses touches.
    upState_ = downState_ = nullptr;
    Container::dispose();
}

Rect Button::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, size_.width, size_.height});
}

Node* Button::hitTest(Point local) {
    // A button takes a touch on its whole face, not only where its pictures are opaque.
    return upState_ ? Node::hitTest(local) : nullptr; // NOLINT(bugprone-parent-virtual-call)
}

void Button::onTouch(const TouchEvent& event) {
    const bool within = enabled && Stage::get().isTapOn(event.touch, *this);
    const bool ended = event.touch.phase == TouchPhase::Ended;
    showDown(within && !ended);
    if (within && ended) {
        // Comes last, after the look is restored, so nothing here uses the button once a handler
        // has run.
        pressed.emit();
    }
}

void Button::showDown(bool down) {
    face_->setScale(down && !downState_ ? kPressedScale : 1);
    if (downState_) {
        background_->setTexture(down ? downState_ : upState_);
    }
}

} // namespace iron
