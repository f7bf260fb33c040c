/*
 * Answers a player's request to check or claim a gift code from the settings; the request is
 * itself JSON text in the body's "Data" field. Claims are stored by account and code, so an
 * account claims a code once. A claim that carries a mark also leaves a receipt, by which the same
 * request is known when it comes again and gets the goods once more.
 */
#include "server/accounts.h"
#include "server/handlers.h"

#include <fmt/format.h>

#include <algorithm>

namespace iron::server {
namespace {

constexpr int kActionCheck = 1;
constexpr int kActionClaim = 2;

enum class Error { None = 0, UnknownEvent = 1, UnknownCode = 2, Claimed = 3 };

Json answer(Error error, const std::string& message, const std::string& data = "") {
    return {{"ErrCode", static_cast<int>(error)}, {"Message", message}, {"Data", data}};
}

/// The game picks its hero's entry out of three; a code holds the same goods for all.
Json goodsByRole(const GiftCode& gift) {
    Json choices = Json::array();
    for (const std::string& choice : gift.random) {
        choices.push_back({{"Data", choice}});
    }
    // The parentheses make an array of three copies; braces would list the number and the object
    // instead.
    return Json(3, Json{{"Sure", gift.sure}, {"Random", choices}});
}

} // namespace

Json redeemGift(const Call& call) {
    if (!call.body.contains("Data")) {
        return answer(Error::UnknownEvent, "活动不存在");
    }
    const Json request = wire::parseJson(call.fields().text("Data", 1024)).value_or(Json());
    const Fields fields(request);
    fields.requireActor("Mid", call.account.name + "_" + call.account.id());

    const std::int64_t action = fields.number("Action");
    if (action != kActionCheck && action != kActionClaim) {
        return answer(Error::UnknownEvent, "活动不存在");
    }
    const auto gift =
        std::ranges::find(call.settings.giftCodes, inCapitals(fields.text("Code")), &GiftCode::code);
    if (gift == call.settings.giftCodes.end()) {
        return answer(Error::UnknownCode, "礼包码不存在");
    }
    // A claim asked again under its mark, its answer having been lost, gets its goods again.
    const bool marked = request.contains("Mark") && !fields.text("Mark").empty();
    // The digest covers the code as well as the mark, so one mark sent with two codes gives two
    // receipts.
    const std::string receipt =
        marked ? digest(fmt::format("events {} {}", gift->code, fields.text("Mark"))) : std::string();
    // Only a claim can be a repeat: a check of a code already claimed is answered as claimed,
    // whatever its mark.
    const bool repeated =
        marked && action == kActionClaim &&
        call.db
            .query("SELECT 1 FROM receipts WHERE account = ? AND purchase = ?", call.account.number, receipt)
            .next();
    if (!repeated &&
        call.db.query("SELECT 1 FROM claims WHERE account = ? AND code = ?", call.account.number, gift->code)
            .next()) {
        return answer(Error::Claimed, "你已经领取过这个礼包了");
    }

    Json data = {{"Role", gift->role}};
    if (action == kActionClaim) {
        // A repeat skips the insert, which the table's key on account and code would reject.
        if (!repeated) {
            call.db.run("INSERT INTO claims (account, code) VALUES (?, ?)", call.account.number, gift->code);
        }
        if (marked && !repeated) {
            call.db.run("INSERT INTO receipts (account, purchase) VALUES (?, ?)", call.account.number,
                        receipt);
        }
        data["Data"] = goodsByRole(*gift);
    }
    return answer(Error::None, "", wire::writeJson(data));
}

} // namespace iron::server
