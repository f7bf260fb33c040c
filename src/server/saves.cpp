#include "server/handlers.h"

#include "wire/body.h"

namespace iron::server {
namespace {

constexpr int kStatusGood = 0;
constexpr int kStatusBarred = 2;
/// Leaves room for the answer that brings it back to stay within a body's limit.
constexpr std::size_t kMaxSaveBytes = wire::kMaxBodyBytes / 4;

} // namespace

/// A `Result` of 0 makes the game start afresh and save over whatever is stored. So it is sent only when the
/// database says that there is nothing; any failure leaves by an exception, as an empty answer.
Json querySave(const Call& call) {
    call.ownFields();
    Rows save = call.db.query("SELECT data FROM saves WHERE platform = ? AND account = ?",
                              call.zonePlatform(), call.account.number);
    const bool stored = save.next();
    const auto bar = call.settings.barredAccounts.find(call.account.name);
    const bool barred = bar != call.settings.barredAccounts.end();
    return {{"Result", stored || barred ? 1 : 0},
            {"Status", barred ? kStatusBarred : kStatusGood},
            {"Message", barred ? bar->second : ""},
            {"Data", stored ? save.text(0) : ""}};
}

/// Kept under the zone's code alone, so that an account holds at most one save for each zone on offer.
Json commitSave(const Call& call) {
    const Fields fields = call.ownFields();
    call.db.run("INSERT INTO saves (platform, account, data) VALUES (?, ?, ?) "
                "ON CONFLICT DO UPDATE SET data = excluded.data",
                call.zonePlatform(), call.account.number, fields.text("Data", kMaxSaveBytes));
    return {{"Result", 1}};
}

} // namespace iron::server
