#pragma once

#include "tinderbox/tb_engine.h"

#include <array>

namespace iron {

/// The root of everything drawn, in design units: the backdrop, the running world, the dialogs and popups.
class GameEngine final : public TBEngine {
public:
    static inline GameEngine* _instance = nullptr;

    /// Shows a picture behind every world: stretched from the left edge over the view's width, or `centred`
    /// at its own scale with its mirror image to the left of the middle.
    static void SetBackImage(const Ptr<Texture>& texture, bool centred = false);

    void init() override;
    void update() override;

private:
    void completeStartUp();
    void buildBackdrop();
    void chooseBackdrop();

    Ptr<Container> splash_;
    Ptr<Container> backdrop_;
    std::array<Ptr<Image>, 2> backdropHalves_;
    Ptr<Texture> defaultBackdrop_;
    bool started_ = false;
};

} // namespace iron
