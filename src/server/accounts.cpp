#include "server/accounts.h"

#include "wire/body.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>

namespace iron::server {
namespace {

constexpr std::size_t kMaxNameCharacters = 16;
constexpr std::size_t kMinPasswordCharacters = 6;
constexpr std::size_t kMaxPasswordCharacters = 128;
constexpr std::int64_t kFreeTries = 5;
constexpr std::int64_t kMaxWaitDoublings = 8;
/// A login beyond this many ends the account's oldest.
constexpr int kMaxTokens = 20;

using Secret = std::array<unsigned char, 32>;

std::string hex(const Secret& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::size_t characters(std::string_view utf8) {
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

bool isFitName(std::string_view name) {
    const bool printable = std::ranges::none_of(name, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return printable && !name.empty() && characters(name) <= kMaxNameCharacters;
}

/// The wait that the given number of wrong passwords in a row earns: none at first, then 2 s, 4 s, 8 s...
std::int64_t waitMs(std::int64_t failures) {
    return failures < kFreeTries ? 0
                                 : std::int64_t{2000} << std::min(failures - kFreeTries, kMaxWaitDoublings);
}

Json failure(const std::string& message) {
    return {{"Result", 0}, {"Message", message}};
}

} // namespace

std::string digest(std::string_view text) {
    Secret hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return hex(hash);
}

Accounts::Accounts(Database& db, const Settings& settings) : db_(db), settings_(settings) {
    if (sodium_init() < 0) {
        throw std::runtime_error("the system has no source of random numbers");
    }
}

Json Accounts::login(const Json& body, std::int64_t nowMs) {
    const std::string& name = Fields(body).text("Name", wire::kMaxBodyBytes);
    const std::string& password = Fields(body).text("Password", wire::kMaxBodyBytes);
    if (!isFitName(name)) {
        return failure(fmt::format("账号须为1到{}个字，不含空格", kMaxNameCharacters));
    }

    Account account{.name = name};
    std::string hash;
    std::int64_t waitLeftMs = 0;
    db_.transaction([&] {
        Rows row =
            db_.query("SELECT id, password_hash, failures, next_try_ms FROM accounts WHERE name = ?", name);
        if (!row.next()) {
            return;
        }
        account.number = row.number(0);
        hash = row.text(1);
        const std::int64_t failures = row.number(2);
        waitLeftMs = row.number(3) - nowMs;
        // A longer wait than was earned means that the clock has been set back.
        if (waitLeftMs <= 0 || waitLeftMs > waitMs(failures)) {
            waitLeftMs = 0;
            // Counted as wrong until it proves right, so that guesses sent side by side are slowed too.
            db_.run("UPDATE accounts SET failures = ?, next_try_ms = ? WHERE id = ?", failures + 1,
                    nowMs + waitMs(failures + 1), account.number);
        }
    });

    if (waitLeftMs > 0) {
        return failure(fmt::format("尝试次数过多，请{}秒后再试", (waitLeftMs + 999) / 1000));
    }
    return hash.empty() ? registerAccount(name, password, nowMs) : checkPassword(account, hash, password);
}

Json Accounts::registerAccount(const std::string& name, const std::string& password, std::int64_t nowMs) {
    if (characters(password) < kMinPasswordCharacters || characters(password) > kMaxPasswordCharacters) {
        return failure(fmt::format("密码须为{}到{}位", kMinPasswordCharacters, kMaxPasswordCharacters));
    }
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    hashers_.acquire();
    const int status = crypto_pwhash_str_alg(
        hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
        crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    hashers_.release();
    if (status != 0) {
        throw std::runtime_error("no memory to hash a password");
    }

    Json answer;
    db_.transaction([&] {
        if (db_.run("INSERT OR IGNORE INTO accounts (name, password_hash, tickets) VALUES (?, ?, ?)", name,
                    hash.data(), settings_.startingTickets) > 0) {
            Rows id = db_.query("SELECT last_insert_rowid()");
            id.next();
            answer = issueToken({id.number(0), name});
        }
    });
    // Someone took the name during the hashing: most likely the same player, pressing twice.
    return answer.is_null() ? login({{"Name", name}, {"Password", password}}, nowMs) : answer;
}

Json Accounts::checkPassword(const Account& account, const std::string& hash, const std::string& password) {
    hashers_.acquire();
    const bool right = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    hashers_.release();
    if (!right) {
        return failure("密码不正确，或账号已被他人使用");
    }
    Json answer;
    db_.transaction([&] {
        db_.run("UPDATE accounts SET failures = 0, next_try_ms = 0 WHERE id = ?", account.number);
        answer = issueToken(account);
    });
    return answer;
}

Json Accounts::issueToken(const Account& account) {
    Secret secret{};
    randombytes_buf(secret.data(), secret.size());
    const std::string token = hex(secret);
    db_.run("INSERT INTO tokens (hash, account) VALUES (?, ?)", digest(token), account.number);
    db_.run("DELETE FROM tokens WHERE rowid IN "
            "(SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            account.number, kMaxTokens);
    return {{"Result", 1}, {"Id", account.id()}, {"Name", account.name}, {"Token", token}};
}

Account Accounts::holderOf(std::string_view token) {
    Rows row =
        db_.query("SELECT id, name FROM tokens JOIN accounts ON id = account WHERE hash = ?", digest(token));
    if (!row.next()) {
        throw Refusal{Refusal::kNotLoggedIn};
    }
    return {row.number(0), row.text(1)};
}

void Accounts::revoke(std::string_view token) {
    db_.run("DELETE FROM tokens WHERE hash = ?", digest(token));
}

} // namespace iron::server
