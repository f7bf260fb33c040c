/*
 * Turns the built-in shop tables into vectors of rows. Each accessor parses its table on its first
 * call and keeps the result in a function-local static, so later calls hand out a reference to the
 * same vector until the program ends.
 */
#include "wire/shop_tables.h"

#include "wire/tables.h"

#include <pugixml.hpp>

#include <cmath>

namespace iron::wire {
namespace {

std::vector<ShopRow> readRows(std::string_view name) {
    const pugi::xml_document document = parsedTable(name);

    std::vector<ShopRow> rows;
    for (const pugi::xml_node row : document.document_element()) {
        // Attributes that a row lacks read as 0 or as empty text. The price is requireGold times
        // ten, so 2.5 becomes 25; rounding keeps a product just under a whole number from losing
        // one.
        rows.push_back({.key = row.name(),
                        .id = row.attribute("id").as_int(),
                        .num = row.attribute("num").as_int(),
                        .price = static_cast<int>(std::lround(row.attribute("requireGold").as_double() * 10)),
                        .name = row.attribute("name").value(),
                        .gailv = row.attribute("gailv").as_double(),
                        .description = row.attribute("description").value(),
                        .days = row.attribute("time").as_int(),
                        .dailyCredit = row.attribute("credit").as_int()});
    }
    return rows;
}

} // namespace

const std::vector<ShopRow>& vipRows() {
    static const auto rows = readRows("shop_vip");
    return rows;
}

const std::vector<ShopRow>& itemRows() {
    static const auto rows = readRows("shop_items");
    return rows;
}

const std::vector<ShopRow>& specialRows() {
    static const auto rows = readRows("shop_specials");
    return rows;
}

} // namespace iron::wire
