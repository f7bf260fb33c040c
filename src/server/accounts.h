#pragma once

#include "server/call.h"

#include <optional>
#include <semaphore>
#include <string_view>

namespace iron::server {

/// Names, passwords and the tokens that stand for a login.
class Accounts {
public:
    Accounts(Database& db, const Settings& settings);

    /// Logs in, or registers an unused name. Makes its own transactions, so that nobody waits for the
    /// hashing. Wrong passwords slow the host that sent them, `peer`, and no other.
    Json login(const Json& body, std::string_view peer, std::int64_t nowMs);

    /// Inside a transaction: the token's account. Refuses the request when it has none, or when the token
    /// has gone unused for too long. Sets `useToNote` when noteUse() has to follow the transaction.
    Account holderOf(std::string_view token, std::int64_t nowMs, bool& useToNote);
    /// Makes its own transaction: keeps that the token was used at `nowMs`. A disk that cannot store it only
    /// leaves it to the token's next use.
    void noteUse(std::string_view token, std::int64_t nowMs);
    /// Inside a transaction.
    void revoke(std::string_view token);

private:
    struct StoredAccount {
        Account account;
        std::string passwordHash;
    };

    /// Inside a transaction: the account of exactly this name.
    std::optional<StoredAccount> find(const std::string& name);
    Json registerAccount(const std::string& name, const std::string& password, std::string_view peer,
                         std::int64_t nowMs);
    Json checkPassword(const Account& account, const std::string& hash, const std::string& password,
                       std::string_view peer, std::int64_t nowMs);
    Json issueToken(const Account& account, std::int64_t nowMs);
    /// Inside a transaction: how long this host must still wait before it may try the account's password.
    /// Counts this try as wrong, unless it has to wait.
    std::int64_t waitBeforeTry(const Account& account, std::string_view peer, std::int64_t nowMs);

    Database& db_;
    const Settings& settings_;
    /// Each hashing takes 64 MB, so a flood of logins has to queue.
    std::counting_semaphore<> hashers_{4};
};

/// A fast one-way digest, in hexadecimal, for secrets too random to guess.
std::string digest(std::string_view text);

} // namespace iron::server
