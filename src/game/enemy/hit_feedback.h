#pragma once

// What the player sees of a hit on an enemy.

#include "platform/display.h"
#include "platform/singleton.h"
#include "tinderbox/tb_entity.h"

namespace iron {

/// A damage number: it rises, fades and is gone.
class TextHp final : public TBEntity {
public:
    static constexpr double kWidth = 100;

    explicit TextHp(int damage);

    /// Where its digits stand now: the number rises inside the entity.
    [[nodiscard]] double top() const { return y + text_->y; }

    void added() override;
    void update() override;

private:
    /// Raises the number above any other that it would cover.
    void liftClear();

    Ptr<TextField> text_;
    int framesBeforeFading_ = 30;
};

/// A frame with a red fill. It belongs to an enemy, and outlives worlds with it.
class HealthBar : public TBEntity {
public:
    [[nodiscard]] double fill() const { return redhp_->scaleX; }
    void setFill(double fraction) { redhp_->scaleX = fraction; }

    void destroy() override {}

protected:
    HealthBar(std::string_view frameTexture, const Rect& fillArea, Color fillColor);

private:
    Ptr<Quad> redhp_;
};

/// The small bar that shows over an enemy for a moment after a hit.
class MosterHp final : public HealthBar {
public:
    MosterHp();

    void added() override;
};

/// The bar of a stage's boss, with his name.
class BossHp final : public HealthBar, public Singleton<BossHp> {
public:
    BossHp();

    Ptr<TextField> bossname;

    void added() override;
};

/// The spark of a hit. It belongs to an enemy, and outlives worlds with it.
class Beattackeffect final : public TBEntity {
public:
    Beattackeffect();

    void added() override;
    void update() override;
    void removed() override;
    void destroy() override {}

private:
    Ptr<Clip> clip_;
};

} // namespace iron
