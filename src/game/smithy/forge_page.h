#pragma once

#include "game/smithy/forging.h"
#include "game/smithy/smithy_page.h"

namespace iron {

/// The tab "武器锻造", which always works on the worn weapon.
class ForgePage final : public SmithyPage {
public:
    explicit ForgePage(Container& screen);

private:
    void build(Container& content) override;
    void addOption(Container& content, ForgeOption option, const Ptr<Equipment>& weapon);
    static void OktoDuanzao(ForgeOption option, const Ptr<Equipment>& weapon);
    static void finishForging(Equipment& weapon, int gain);

    static inline Signal<int /*gain*/> forged_;
};

} // namespace iron
