#pragma once

#include "platform/image.h"
#include "platform/text_field.h"

namespace iron {

/// A picture with a label that is pressed by a tap. Without a down texture it shrinks under the finger.
class Button : public Container {
public:
    explicit Button(Ptr<Texture> upState, std::string text = {}, Ptr<Texture> downState = nullptr);

    Signal<> pressed;
    /// A disabled button still stops touches, and looks the same: give it the grey texture.
    bool enabled = true;

    const Ptr<Texture>& upState() const { return upState_; }
    /// The button keeps its size.
    void setUpState(Ptr<Texture> texture);
    void setUpState(std::string_view textureName);
    TextField& label() { return *label_; }
    Image& background() { return *background_; }
    /// Holds the picture and the label. What is added here shrinks with them.
    Container& face() { return *face_; }

    void dispose() override;
    /// The picture's rectangle, pressed or not.
    Rect boundsUnder(const Matrix& matrix) const override;
    Node* hitTest(Point local) override;

protected:
    void onTouch(const TouchEvent& event) override;
    void onTouchLost() override { showDown(false); }

private:
    void showDown(bool down);

    Ptr<Texture> upState_;
    Ptr<Texture> downState_;
    Ptr<Container> face_;
    Ptr<Image> background_;
    Ptr<TextField> label_;
    Size size_;
};

} // namespace iron
