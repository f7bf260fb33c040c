#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace iron::wire {

/// A row of one of the shop's three tables. The game shows these prices and the server charges them.
struct ShopRow {
    /// The row's element name: "vip2", "eq7".
    std::string key;
    /// A reward id or, below 1000, a piece of equipment.
    int id = 0;
    /// The count of one unit.
    int num = 1;
    /// Tickets for one unit.
    int price = 0;
    std::string name;

    /// Specials only: the chance of being offered.
    double gailv = 0;

    /// VIP levels only.
    std::string description;
    int days = 0;
    int dailyCredit = 0;

    bool isEquipment() const { return id < 1000; }
};

/// Stands before the id of a daily special in a purchase.
inline constexpr std::string_view kSpecialPrefix = "tj";
/// The most units that one purchase may take.
inline constexpr int kMaxQuantity = 100;

const std::vector<ShopRow>& vipRows();
const std::vector<ShopRow>& itemRows();
const std::vector<ShopRow>& specialRows();

} // namespace iron::wire
