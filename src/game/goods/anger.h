#pragma once

#include "tinderbox/tb_entity.h"

namespace iron {

/// An anger orb of the easy mode. The world counts it in `angernum` when it adds it; the orb takes itself
/// off that count however it leaves.
class Anger final : public TBEntity {
public:
    Anger();

    void added() override;
    void update() override;
    void removed() override;

private:
    [[nodiscard]] int currentScreen() const;
    void pulse();

    Ptr<Image> img_;
    int remcurscreen_ = 0;
    bool fading_ = false;
};

} // namespace iron
