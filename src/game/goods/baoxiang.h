#pragma once

#include "tinderbox/tb_entity.h"

namespace iron {

/// The chest (宝箱) that a boss leaves: it falls, and the hero's touch opens it into one reward on a card.
class Baoxiang final : public TBEntity {
public:
    Baoxiang();

    [[nodiscard]] bool hasLanded() const { return hitwall_; }
    [[nodiscard]] bool isOpen() const { return pickUping_; }

    void added() override;
    void update() override;

private:
    void natureDown();
    void open();
    void getAward(const Rect& card);

    Ptr<Clip> boxMc_;
    Ptr<Image> rays_;
    double downSpeed_ = 0;
    int framesOpen_ = 0;
    bool hitwall_ = false;
    bool pickUping_ = false;
};

} // namespace iron
