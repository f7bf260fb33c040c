/*
 * Declares the smithy page that holds one chosen piece and offers its advancement.
 */
#pragma once

#include "game/smithy/smithy_page.h"

namespace iron {

/// The tab "装备进阶".
class AdvancePage final : public SmithyPage {
public:
    explicit AdvancePage(Container& screen) : SmithyPage(screen) {}

private:
    void build(Container& content) override;
    void clearChoice() override { piece_.reset(); }
    void PutToJinjie(const Ptr<Equipment>& piece);
    void OktoJinjie();
    [[nodiscard]] Ptr<Equipment> preview() const;

    // Null until a piece is accepted; a piece held here has passed advanceRefusal().
    Ptr<Equipment> piece_;
};

} // namespace iron
