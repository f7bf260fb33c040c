#pragma once

#include "game/bag/hero_screen.h"
#include "wire/shop_tables.h"

namespace iron {

/// The shop's window with its three tabs. `ShopCounter` does the selling.
class ShopEntitydo final : public TBEntity {
public:
    ShopEntitydo();

    /// Keeps the two figures true, whichever answer changes them.
    void update() override;

private:
    enum class Tab { Vip, Items, Specials };

    void PutBtn(Tab tab);
    void addVipRow(const wire::ShopRow& row, double y);
    void addItemCell(const wire::ShopRow& row, Point at);
    void addSpecial(int slot, Point centre);

    Ptr<Container> page_;
    Ptr<TextField> goldtxt_;
    Ptr<TextField> tickettxt_;
};

class WorldShop final : public PanelWorld, public Singleton<WorldShop> {
    Ptr<TBEntity> makePanel() override { return make<ShopEntitydo>(); }
};

} // namespace iron
