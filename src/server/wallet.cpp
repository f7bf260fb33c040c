#include "server/accounts.h"
#include "server/handlers.h"
#include "wire/body.h"
#include "wire/shop_tables.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

namespace iron::server {
namespace {

constexpr std::int64_t kMaxTickets = std::numeric_limits<int>::max();

std::int64_t balance(const Call& call) {
    Rows row = call.db.query("SELECT tickets FROM accounts WHERE id = ?", call.account.number);
    row.next();
    return row.number(0);
}

/// False, with nothing changed, when the wallet would be overdrawn or overflow.
bool changeBalance(const Call& call, std::int64_t change) {
    return call.db.run(
               "UPDATE accounts SET tickets = tickets + ?1 WHERE id = ?2 AND tickets + ?1 BETWEEN 0 AND ?3",
               change, call.account.number, kMaxTickets) > 0;
}

/// The receipt of a request of that kind, as the game sent it.
std::string receiptOf(const Call& call, std::string_view kind) {
    return digest(fmt::format("{} {}", kind, wire::writeJson(call.body)));
}

bool hasReceipt(const Call& call, const std::string& receipt) {
    return call.db
        .query("SELECT 1 FROM receipts WHERE account = ? AND purchase = ?", call.account.number, receipt)
        .next();
}

/// Forgets the account's oldest receipts beyond the newest kKeptReceipts, so that no account can make the
/// table grow without end with changes of one ticket back and forth.
bool keepReceipt(const Call& call, const std::string& receipt) {
    const bool kept = call.db.run("INSERT INTO receipts (account, purchase) VALUES (?, ?)",
                                  call.account.number, receipt) > 0;
    call.db.run("DELETE FROM receipts WHERE account = ?1 AND rowid <= "
                "(SELECT rowid FROM receipts INDEXED BY receipts_by_age WHERE account = ?1 "
                "ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                call.account.number, std::int64_t{kKeptReceipts});
    return kept;
}

/// A change that carries a mark is one that the game asks again when the answer is lost: its receipt
/// keeps it from counting twice. A refusal leaves none, so the same mark is refused again.
Json moveTickets(const Call& call, int sign, std::string_view kind) {
    const Fields fields = call.ownFields();
    const std::int64_t amount = fields.number("Ticket");
    const bool marked = call.body.contains("Sendmark") && !fields.text("Sendmark").empty();
    const std::string receipt = marked ? receiptOf(call, kind) : "";
    const bool moved =
        (marked && hasReceipt(call, receipt)) ||
        (amount > 0 && changeBalance(call, sign * amount) && (!marked || keepReceipt(call, receipt)));
    return {{"Result", moved ? 1 : 0}, {"Ticket", balance(call)}};
}

struct Order {
    /// Without the prefix of a special.
    std::string id;
    std::int64_t count = 0;
    std::int64_t spread = 0;

    bool isFor(const wire::ShopRow& row) const { return id == std::to_string(row.id); }
};

std::optional<std::int64_t> specialPrice(const Order& order) {
    for (const wire::ShopRow& row : wire::specialRows()) {
        if (order.isFor(row) && order.count == row.num && order.spread == 0) {
            return row.price;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> regularPrice(const Order& order) {
    for (const wire::ShopRow& row : wire::vipRows()) {
        // The running level lies in the save, which is opaque here; so the game names an upgrade's price.
        if (order.isFor(row) && order.count == 1 && order.spread >= 0 && order.spread <= row.price) {
            return order.spread > 0 ? order.spread : row.price;
        }
    }
    for (const wire::ShopRow& row : wire::itemRows()) {
        const std::int64_t quantity = order.count / row.num;
        if (order.isFor(row) && order.spread == 0 && order.count % row.num == 0 && quantity >= 1 &&
            quantity <= (row.isEquipment() ? 1 : wire::kMaxQuantity)) {
            return quantity * row.price;
        }
    }
    return std::nullopt;
}

/// A game that lost the answer asks again; the receipt keeps it from paying twice.
bool payOnce(const Call& call, std::int64_t price) {
    // Stored receipts of purchases have no kind before them.
    const std::string purchase = digest(wire::writeJson(call.body));
    return hasReceipt(call, purchase) || (changeBalance(call, -price) && keepReceipt(call, purchase));
}

} // namespace

Json queryTickets(const Call& call) {
    call.ownFields();
    return {{"Result", 1}, {"Ticket", balance(call)}};
}

Json addTickets(const Call& call) {
    return moveTickets(call, 1, "ticket/add");
}

Json takeTickets(const Call& call) {
    return moveTickets(call, -1, "ticket/minus");
}

Json buyGoods(const Call& call) {
    const Fields fields = call.fields();
    fields.requireActor("Uid", fmt::format("{}_{}", wire::kPlatformCode, call.account.id()));
    const std::string& goods = fields.text("Id");
    const bool special = goods.starts_with(wire::kSpecialPrefix);
    const Order order{.id = goods.substr(special ? wire::kSpecialPrefix.size() : 0),
                      .count = fields.number("Num"),
                      .spread = fields.number("Spread")};

    const auto price = special ? specialPrice(order) : regularPrice(order);
    const bool paid = price && (call.once ? payOnce(call, *price) : changeBalance(call, -*price));
    return {{"Result", paid ? 1 : 0},
            {"Sendmark", fields.text("Sendmark", wire::kMaxBodyBytes)},
            {"Id", order.id},
            {"Num", paid ? order.count : 0},
            {"Ticket", balance(call)}};
}

} // namespace iron::server
