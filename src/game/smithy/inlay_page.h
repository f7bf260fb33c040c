#pragma once

#include "game/goods/equipment.h"
#include "game/smithy/smithy_page.h"

namespace iron {

/// The tab "魂石镶嵌".
class InlayPage final : public SmithyPage {
public:
    explicit InlayPage(Container& screen) : SmithyPage(screen) {}

private:
    void build(Container& content) override;
    void clearChoice() override;
    void addSlot(Container& content, int slot);
    void PutToXiangqian(const Ptr<Equipment>& piece);
    void OpenLock(int slot);
    void chooseGem(int slot);
    void offerRemoval(int slot, const Ptr<Gem>& gem);
    void replaceLine(const std::string& from, const std::string& to);

    Ptr<Equipment> piece_;
    /// What the inlaid gems add. A line stays where it is when another is emptied.
    std::array<std::string, kGemSlotCount> lines_;
};

} // namespace iron
