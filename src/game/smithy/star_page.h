/*
 * Declares the star-up page, which keeps only the chosen piece and the staged charms and builds
 * everything else from them.
 */
#pragma once

#include "game/smithy/smithy_page.h"
#include "game/smithy/star_up.h"

namespace iron {

/// The tab "装备升星".
class StarPage final : public SmithyPage {
public:
    explicit StarPage(Container& screen) : SmithyPage(screen) {}

private:
    void build(Container& content) override;
    void clearChoice() override { piece_.reset(); }
    void addBench(Container& content);
    void addStones(Container& content);
    void addLuckCharms(Container& content);
    void addGuardCharm(Container& content);
    void addChance(Container& content);
    void DoXingyun(int change);
    void OktoShengxing();
    [[nodiscard]] StarChance chance() const;
    [[nodiscard]] int stonesNeeded() const;
    static int owned(std::string_view itemName);

    // Null until a piece is picked, and again once the picker is dismissed.
    Ptr<Equipment> piece_;
    // Only staged here; the bag is charged when starUp() runs.
    StarCharms charms_;
};

} // namespace iron
