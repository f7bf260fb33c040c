#pragma once

#include "server/database.h"
#include "server/settings.h"
#include "wire/json.h"

#include <cstdint>
#include <string>

namespace iron::server {

using wire::Json;

/// Thrown to end a request with this HTTP status and an empty body, undoing whatever it changed.
struct Refusal {
    static constexpr int kMalformed = 400;
    static constexpr int kNotLoggedIn = 401;
    static constexpr int kForbidden = 403;

    int status;
};

struct Account {
    std::int64_t number = 0;
    std::string name;

    /// The account as the game knows it.
    std::string id() const { return std::to_string(number); }
};

/// The members of a JSON object that a client sent. One that is missing or of another kind refuses the
/// request.
class Fields {
public:
    static constexpr std::size_t kShortText = 256;
    static constexpr std::size_t kRankRecord = 4096;

    explicit Fields(const Json& object) : object_(object) {}

    std::int64_t number(const char* key) const;
    /// A number from `least` to the largest that the game can hold.
    int numberFrom(int least, const char* key) const;
    const std::string& text(const char* key, std::size_t maxBytes = kShortText) const;
    /// Forbids the request unless the member, which says on whose behalf it acts, is `expected`.
    void requireActor(const char* key, const std::string& expected) const;

private:
    const Json& member(const char* key) const;

    const Json& object_;
};

/// The kinds of board that every zone keeps, by the last three digits of a board's id.
enum class BoardKind {
    AllHeroes = 201,
    /// 202, 203 and 204: one for the heroes of each role, in the order of the roles.
    FirstRole = 202,
    Ladder = 205,
    Merit = 206,
};

/// A board of a zone on offer: the game forms its id from the zone's id followed by the kind's digits.
struct Board {
    int id = 0;
    BoardKind kind = BoardKind::AllHeroes;
};

/// A character's key on the merit board and the ladder: its save slot's number, 1 to 4, times 10000.
bool isCharacterKey(std::int64_t recordIndex);

/// One request of a logged-in account, inside its transaction.
struct Call {
    Database& db;
    const Settings& settings;
    const Account& account;
    const Json& body;
    /// The caller may send this very request again, and wants it carried out only once.
    bool once = false;

    Fields fields() const { return Fields(body); }
    /// The fields of a request whose `Id` must be the caller's.
    Fields ownFields() const;

    /// The `Platform` of a save: the code of a zone on offer, the only keys that saves are stored under.
    const std::string& zonePlatform() const;
    /// The board that `Idx` names. Refuses an id of a zone not on offer or of a kind that no zone keeps.
    Board board(const Fields& fields) const;
};

} // namespace iron::server
