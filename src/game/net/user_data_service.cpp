/*
 * Sends the requests for the account, its save, its tickets, the shop and the PK ladder, and
 * decides which answers can be believed. Each method builds a JSON body and passes it to the
 * constant that joins a path to a reader. What the reader accepts is emitted on a signal of the
 * singleton and then given to the reply; what it rejects reaches only the reply, as nothing. The
 * readers are strictest where a misread field would cost the player a save, tickets or an order.
 * Nothing is sent twice from here, so repeating a request is up to the caller.
 */
#include "game/net/user_data_service.h"

#include "game/net/base_business.h"
#include "wire/body.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>

namespace iron {
namespace {

using wire::Json, wire::looseInt, wire::looseText;

// Accepts any text as it is. Empty text does not get this far, because `doCommunicate` already
// turns it into no answer.
std::optional<std::string> asText(const std::string& text) {
    return text;
}

/// A member that is a number, or text that is one whole integer.
bool hasNumber(const Json& json, std::string_view key) {
    const auto member = json.find(key);
    // Settles two cases at once: a missing member gives false and a JSON number gives true. Only
    // members of other types go on to the text check.
    if (member == json.end() || member->is_number()) {
        return member != json.end();
    }
    const std::string* text = member->get_ptr<const std::string*>();
    int number = 0;
    // The parse must end exactly at the end of the text: "12" passes, while "12a" stops at the "a"
    // and fails. Null, booleans, lists and objects have no string pointer and fail before that.
    return text && !text->empty() &&
           std::from_chars(text->data(), text->data() + text->size(), number).ptr ==
               text->data() + text->size();
}

/// An answer that does not plainly say whether a save is stored is none. Read as "no save", `{}` or a
/// garbled `Result` would start the account afresh, and its first save would wipe the real one.
std::optional<UserDataAnswer> readUserData(const std::string& text) {
    const auto json = wire::parseJson(text);
    if (!json || !json->is_object() || !hasNumber(*json, "Result")) {
        return std::nullopt;
    }
    const auto data = json->find("Data");
    // `Data` may be missing, but if it is there it must be text. Even a null is refused, since it
    // does not say plainly that there is no save.
    if (data != json->end() && !data->is_string()) {
        return std::nullopt;
    }
    // A missing `Data` stays nothing instead of becoming an empty string, so the caller can still
    // tell the two apart.
    UserDataAnswer answer{looseInt(*json, "Result"), looseInt(*json, "Status"), looseText(*json, "Message"),
                          data != json->end() ? std::optional(data->get<std::string>()) : std::nullopt};
    constexpr int kKnown = 1;
    constexpr int kNew = 0;
    // A new account has no save text; any other answer about one is garbled.
    const bool isNew = answer.Result == kNew && answer.Data.value_or("").empty();
    // Result 1 passes with or without a save text. Result 0 passes only without one, and any other
    // number, such as 2, is no answer.
    return answer.Result == kKnown || isNew ? std::optional(answer) : std::nullopt;
}

CommitAnswer readCommit(const Json& json) {
    return {looseInt(json, "Result")};
}

/// Without its zone count, an answer would hide every zone but the first, and the characters kept there.
std::optional<VersionAnswer> readVersion(const std::string& text) {
    const auto json = wire::parseJson(text);
    // Both numbers are checked before `looseInt` reads them, because afterwards a garbled value
    // could not be told from a real one. `Url` is not required.
    if (!json || !json->is_object() || !hasNumber(*json, "Result") || !hasNumber(*json, "Serverlist")) {
        return std::nullopt;
    }
    return VersionAnswer{looseInt(*json, "Result"), looseText(*json, "Url"), looseInt(*json, "Serverlist")};
}

/// A balance is a whole number of tickets from 0 to what an int holds, sent as a number or as its digits.
std::optional<int> ticketCount(const Json& json) {
    const auto member = json.find("Ticket");
    if (member == json.end()) {
        return std::nullopt;
    }
    if (member->is_number_unsigned()) {
        const auto count = member->get<std::uint64_t>();
        // Compared at 64 bits before the cast: 3000000000 is refused here, where a cast first
        // would have changed it into another number.
        return count <= INT_MAX ? std::optional(static_cast<int>(count)) : std::nullopt;
    }
    if (member->is_number_float()) {
        const double count = member->get<double>();
        // The range is checked before the cast below, as converting a double that does not fit an
        // int is undefined. 5.0 counts as 5, while 5.5 and -1.0 are refused.
        const bool whole = count >= 0 && count <= INT_MAX && std::trunc(count) == count;
        return whole ? std::optional(static_cast<int>(count)) : std::nullopt;
    }
    const std::string* text = member->get_ptr<const std::string*>();
    if (!text) {
        return std::nullopt; // A number below zero, or neither a number nor text.
    }
    int count = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), count);
    // All three checks are needed: empty text has no digits, `error` catches a number too large
    // for an int, and `end` catches trailing characters as in "50x". `from_chars` accepts a minus
    // sign, so "-5" gets through here and is refused by the sign check on the next line.
    const bool whole = !text->empty() && error == std::errc() && end == text->data() + text->size();
    return whole && count >= 0 ? std::optional(count) : std::nullopt;
}

/// Without a balance that can be one, a wrong one would be read, and shown, and stored with the next save.
std::optional<TicketAnswer> readTickets(const std::string& text) {
    const auto json = wire::parseJson(text);
    if (!json || !json->is_object() || !hasNumber(*json, "Result")) {
        return std::nullopt;
    }
    // Needed whatever `Result` says, so a refused change must also carry a valid balance to count
    // as an answer. `readPurchase` is more lenient.
    const auto balance = ticketCount(*json);
    return balance ? std::optional(TicketAnswer{looseInt(*json, "Result"), *balance}) : std::nullopt;
}

/// An answer that names no order, or gives a balance that cannot be one, is none: the order may have been
/// paid, and is asked about again. A refusal need not give the balance, which is then not read.
std::optional<PurchaseAnswer> readPurchase(const std::string& text) {
    const auto json = wire::parseJson(text);
    if (!json || !json->is_object() || !hasNumber(*json, "Result") || !json->contains("Sendmark")) {
        return std::nullopt;
    }
    const auto balance = ticketCount(*json);
    const bool paid = looseInt(*json, "Result") == 1;
    // Three cases end differently. A paid order without a valid balance is no answer; a refusal
    // without `Ticket` is kept; a refusal with a `Ticket` that cannot be read is no answer either.
    if (!balance && (paid || json->contains("Ticket"))) {
        return std::nullopt;
    }
    // The 0 stands in only for a refusal that gave no balance, so `Ticket` says something about
    // the wallet only when `Result` is 1 or the server sent it.
    return PurchaseAnswer{looseInt(*json, "Result"), looseText(*json, "Sendmark"), looseInt(*json, "Id"),
                          looseInt(*json, "Num"), balance.value_or(0)};
}

PvpEntry readPvpEntry(const Json& json) {
    return {looseInt(json, "RecordIndex"), looseInt(json, "Rank"), looseText(json, "Id"),
            looseText(json, "Name"), looseText(json, "Data")};
}

/// Any JSON that is no list stands for an empty ladder.
std::optional<PvpEntries> readLadder(const std::string& text) {
    // Text that is not JSON gives nothing, so the caller sees a failure. `{}` parses but is no
    // list, so it gives an empty ladder and the signal is still emitted.
    return wire::parseJson(text) ? std::optional(rowsOf<readPvpEntry>(text).value_or(PvpEntries()))
                                 : std::nullopt;
}

/// One wallet serves all zones.
Json walletOf(const std::string& uid) {
    // Uses the fixed platform code, where `ToQueryUserData` sends `platform_`. Every ticket
    // request must name the wallet this way, or it would ask about another one.
    return {{"Platform", wire::kPlatformCode}, {"Id", uid}};
}

// The body is the same for adding and taking: the path alone decides the direction, and `amount`
// is sent as given.
Json walletChange(const std::string& uid, int amount, const std::string& mark) {
    Json body = walletOf(uid);
    body["Ticket"] = amount;
    // Without a mark the member is left out altogether, rather than sent as empty text that could
    // pass for a mark shared by many requests.
    if (!mark.empty()) {
        body["Sendmark"] = mark;
    }
    return body;
}

// Each constant joins a path to the reader for its answer, and the method is POST unless a third
// value says otherwise. The type in the brackets must match the signal and the reply that the
// method below hands over.
constexpr BaseBusiness<VersionAnswer> VisionCheck{"version/android", readVersion};
constexpr BaseBusiness<std::string> Notices{"announcement", asText, "GET"};
constexpr BaseBusiness<std::string> GetTime{"gettime", asText, "GET"};
constexpr BaseBusiness<UserDataAnswer> QueryUserData{"queryuserdata", readUserData};
// This path is also spelled out in base_business.cpp, where a successful answer on it ends a spell
// of storage warnings. Change both together.
constexpr BaseBusiness<CommitAnswer> CommitUserDataV2{"commituserdatav2", objectOf<readCommit>};
constexpr BaseBusiness<TicketAnswer> QueryTicket{"ticket/query", readTickets};
constexpr BaseBusiness<TicketAnswer> AddTicket{"ticket/add", readTickets};
constexpr BaseBusiness<TicketAnswer> MinusTicket{"ticket/minus", readTickets};
// The path has its own query, which works because a POST keeps its data in the body. As a GET it
// would get a second "?".
constexpr BaseBusiness<PurchaseAnswer> BuyGoods{"shop/buyitem?once", readPurchase};
// The four ladder requests share one reader, so each of them answers with rows, even the two that
// add or commit a record.
constexpr BaseBusiness<PvpEntries> AddPVPInfo{"rank/addpvpinfo", readLadder};
constexpr BaseBusiness<PvpEntries> QueryPVPInfo{"rank/querypvpinfo", readLadder};
constexpr BaseBusiness<PvpEntries> CommitPVPInfo{"rank/commitpvpinfo", readLadder};
constexpr BaseBusiness<PvpEntries> QueryPVPInfoByLimit{"rank/querypvpinfobylimit", readLadder};

} // namespace

// The methods are static, so they take the signals from the singleton. `Communicate` keeps only a
// reference to the signal until the answer comes, so it must not be given one that lives shorter
// than the request.
void UserDataService::VisionUp(const std::string& version, Reply<VersionAnswer> reply) {
    VisionCheck.Communicate({{"Platform", platform_}, {"Version", version}}, getInstance().QUERY_VISIONUP,
                            std::move(reply));
}

void UserDataService::GetNotice(Reply<std::string> reply) {
    // There is nothing to ask with, but the body must still be a JSON value, so an empty object is
    // encoded and sent as the query.
    Notices.Communicate(Json::object(), getInstance().NOTICE_SYSTEM, std::move(reply));
}

void UserDataService::ToGetTime(Reply<std::string> reply) {
    GetTime.Communicate(Json::object(), getInstance().GET_TIME_SUCCESS, std::move(reply));
}

void UserDataService::ToQueryUserData(const std::string& uid, Reply<UserDataAnswer> reply) {
    QueryUserData.Communicate({{"Platform", platform_}, {"Id", uid}}, getInstance().QUERY_USERDATA_SUCCESS,
                              std::move(reply));
}

// The platform comes from the caller here, while the query above uses `platform_`. A save is found
// again only if it was committed under the platform that the query names.
void UserDataService::ToCommitUserData(const std::string& uid, const std::string& uname,
                                       const std::string& saveText, const std::string& platform,
                                       Reply<CommitAnswer> reply) {
    CommitUserDataV2.Communicate({{"Platform", platform}, {"Id", uid}, {"Data", saveText}, {"Name", uname}},
                                 getInstance().COMMIT_USERDATA_SUCCESS, std::move(reply));
}

void UserDataService::ToQueryTicket(const std::string& uid, Reply<TicketAnswer> reply) {
    QueryTicket.Communicate(walletOf(uid), getInstance().QUERY_TICKET_SUCCESS, std::move(reply));
}

// To ask again after a lost answer, pass the same `mark`: a new one makes it a new request, and
// the tickets could be added twice.
void UserDataService::ToAddTicket(const std::string& uid, int amount, const std::string& mark,
                                  Reply<TicketAnswer> reply) {
    AddTicket.Communicate(walletChange(uid, amount, mark), getInstance().ADD_TICKET_SUCCESS,
                          std::move(reply));
}

void UserDataService::ToMinusTicket(const std::string& uid, int amount, const std::string& mark,
                                    Reply<TicketAnswer> reply) {
    MinusTicket.Communicate(walletChange(uid, amount, mark), getInstance().MINUS_TICKET_SUCCESS,
                            std::move(reply));
}

void UserDataService::BuySomthing(const std::string& uid, const std::string& goodsId, int count,
                                  const std::string& mark, int spread, Reply<PurchaseAnswer> reply) {
    // The members differ from the ticket requests: the account goes in `Uid`, joined to the
    // platform code by "_", and `Id` is the goods. The `mark` is sent even when empty, so the
    // caller must supply one.
    BuyGoods.Communicate({{"Uid", fmt::format("{}_{}", wire::kPlatformCode, uid)},
                          {"Id", goodsId},
                          {"Num", count},
                          {"Sendmark", mark},
                          {"Platform", platform_},
                          {"Spread", spread}},
                         getInstance().SHOP_GOODSBUY, std::move(reply));
}

void UserDataService::ToAddPVPInfo(int board, const std::string& uid, const std::string& uname,
                                   const std::string& rankRecord, int recordIndex, Reply<PvpEntries> reply) {
    AddPVPInfo.Communicate(
        {{"Idx", board}, {"Id", uid}, {"Name", uname}, {"Data", rankRecord}, {"RecordIndex", recordIndex}},
        getInstance().ADD_PVPINFO_SUCCESS, std::move(reply));
}

void UserDataService::ToQueryPVPInfo(int board, const std::string& uid, int recordIndex,
                                     Reply<PvpEntries> reply) {
    QueryPVPInfo.Communicate({{"Idx", board}, {"Id", uid}, {"RecordIndex", recordIndex}},
                             getInstance().QUERY_PVPINFO_SUCCESS, std::move(reply));
}

void UserDataService::ToCommitPVPInfo(int board, const std::string& uid, int recordIndex,
                                      const std::string& rankRecord, const std::string& beatenUid,
                                      int beatenRecordIndex, Reply<PvpEntries> reply) {
    // Two characters are named, each by account and record index, since one account can have
    // several. `Id` and `RecordIndex` are the player's own, whose record is in `Data`; the
    // `Defeat` pair is the beaten one. Swapped, they would credit the wrong side.
    CommitPVPInfo.Communicate({{"Idx", board},
                               {"Id", uid},
                               {"RecordIndex", recordIndex},
                               {"Data", rankRecord},
                               {"Defeat", beatenUid},
                               {"DefeatRecordIndex", beatenRecordIndex}},
                              getInstance().COMMIT_PVPINFO_SUCCESS, std::move(reply));
}

void UserDataService::ToQueryPVPInfoByLimit(int board, int firstPlace, int count, Reply<PvpEntries> reply) {
    QueryPVPInfoByLimit.Communicate({{"Idx", board}, {"Start", firstPlace}, {"Count", count}},
                                    getInstance().QUERY_PVPINFOBYLIMIT_SUCCESS, std::move(reply));
}

} // namespace iron
