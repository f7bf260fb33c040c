#pragma once

#include "game/bag/hero_screen.h"

namespace iron {

class BaseGoods;
class Equipment;
class Hunshibox;
class Myscroll;

/// The bag screen: the equipment bag, the warehouse and the materials, three pages of each.
class Backpack final : public HeroScreen {
public:
    Backpack();

    void update() override;
    /// Saves the character and dresses the hero.
    void removed() override;

private:
    enum class List { Bag, Warehouse, Materials };

    void Updatecurpanel();
    [[nodiscard]] std::vector<Ptr<BaseGoods>> shownItems() const;
    void showItem(const Ptr<BaseGoods>& item);
    void showEquipment(const Ptr<Equipment>& piece);
    void open(const Hunshibox& boxes);
    void askToSellAll();

    List list_ = List::Bag;
    Ptr<Container> page_ = make<Container>();
    Ptr<Myscroll> scroller_;
    Ptr<Button> sellAll_;
};

} // namespace iron
