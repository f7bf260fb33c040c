/*
 * Keeps the picked stack of the composing tab; `stack_` is null until a pick and again after
 * `clearChoice`.
 */
#pragma once

#include "game/smithy/smithy_page.h"

namespace iron {

/// The tab "魂石合成".
class ComposePage final : public SmithyPage {
public:
    explicit ComposePage(Container& screen) : SmithyPage(screen) {}

private:
    void build(Container& content) override;
    void clearChoice() override { stack_.reset(); }
    void chooseStack();
    void OktoHecheng();

    Ptr<Gem> stack_;
};

} // namespace iron
