#pragma once

#include "server/call.h"

#include <semaphore>
#include <string_view>

namespace iron::server {

/// Names, passwords and the tokens that stand for a login.
class Accounts {
public:
    Accounts(Database& db, const Settings& settings);

    /// Logs in, or registers an unused name. Makes its own transactions, so that nobody waits for the
    /// hashing.
    Json login(const Json& body, std::int64_t nowMs);

    /// Inside a transaction: the token's account. Refuses the request when it has none.
    Account holderOf(std::string_view token);
    /// Inside a transaction.
    void revoke(std::string_view token);

private:
    Json registerAccount(const std::string& name, const std::string& password, std::int64_t nowMs);
    Json checkPassword(const Account& account, const std::string& hash, const std::string& password);
    Json issueToken(const Account& account);

    Database& db_;
    const Settings& settings_;
    /// Each hashing takes 64 MB, so a flood of logins has to queue.
    std::counting_semaphore<> hashers_{4};
};

/// A fast one-way digest, in hexadecimal, for secrets too random to guess.
std::string digest(std::string_view text);

} // namespace iron::server
