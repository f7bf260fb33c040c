/*
 * Shows a picked gem stack beside the gem that four of it would make, with the count and the
 * price, and carries out the exchange. `build` works everything out from `stack_`, so a change of
 * `stack_` needs a `refresh` after it; `pickGem` sees to that after a pick.
 */
#include "game/smithy/compose_page.h"

#include "game/goods/gem.h"
#include "game/hero/hero_data.h"
#include "game/smithy/gem_work.h"

#include <fmt/format.h>

namespace iron {

void ComposePage::build(Container& content) {
    const auto next = stack_ ? composedFrom(*stack_) : nullptr;
    addExchange(content,
                {.key = "hc", .hint = "添加\n魂石", .before = stack_.get(), .after = next, .pick = [this] {
                     chooseStack();
                 }});
    addTitle(content, "合成下一阶魂石");
    addChange(content, stack_ ? stack_->effectText() : "", next ? next->effectText() : "");

    // With nothing picked, or a gem of the top level, `next` is null and both values stay blank.
    const int count = next ? stack_->number : 0;
    const int price = next ? composePrice(*stack_) : 0;
    addCost(content, 214, "所需魂石：", next ? fmt::format("{}/{}", count, kGemsPerCompose) : "",
            count < kGemsPerCompose);
    addCost(content, 250, "消耗元宝：", next ? std::to_string(price) : "", profile().money() < price);
    const bool possible = stack_ && canCompose(profile(), *stack_);
    addCommit(content, "合成", "hcbtn", {kTerms.centre().x, 328},
              possible ? [this] { OktoHecheng(); } : std::function<void()>());
}

void ComposePage::chooseStack() {
    pickGem([this](const Ptr<Gem>& stack) {
        return ItemAction{.label = "合成", .run = [this, stack] { stack_ = stack; }};
    });
}

void ComposePage::OktoHecheng() {
    if (compose(profile(), *stack_)) {
        save();
    }
    // The stack may be used up by now, so it is dropped before `build` reads it again.
    clearChoice();
    refresh();
}

} // namespace iron
