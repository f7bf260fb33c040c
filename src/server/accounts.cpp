#include "server/accounts.h"

#include "wire/body.h"

#include <fmt/format.h>
#include <sodium.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace iron::server {
namespace {

constexpr std::size_t kMaxNameCharacters = 16;
constexpr std::size_t kMinPasswordCharacters = 6;
constexpr std::size_t kMaxPasswordCharacters = 128;
constexpr std::int64_t kFreeTries = 5;
constexpr std::int64_t kMaxWaitDoublings = 8;
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
/// A host that waited out its last wait this long ago starts afresh. Going on at the longest wait would have
/// let it try far more often in that time, and the table keeps only the hosts of about a day.
constexpr std::int64_t kForgetGuessesAfterMs = kDayMs;
/// A login beyond this many ends the account's oldest.
constexpr int kMaxTokens = 20;
/// A token left unused this long is refused: a lost or forgotten device stops playing for its owner.
constexpr std::int64_t kTokenLifeMs = 30 * kDayMs;
/// A token's last use is kept to this step only, so that requests seldom write for it.
constexpr std::int64_t kLastUseStepMs = 60 * 60 * 1000;

using Secret = std::array<unsigned char, 32>;

std::string hex(const Secret& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// Of text that is known to be UTF-8.
std::size_t characters(std::string_view utf8) {
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// Calls `visit` with each character while it returns true. False if it stopped, or the text is not UTF-8.
template <class Visit>
bool eachCharacter(std::string_view utf8, Visit visit) {
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t next = 0; next < length;) {
        UChar32 character = 0;
        U8_NEXT(utf8.data(), next, length, character);
        if (character < 0 || !visit(character)) {
            return false;
        }
    }
    return true;
}

/// Blanks of any script, breaks, controls and the unseen marks that join, hide or turn text around: a name
/// with one of these could look empty, or like another player's.
bool isUnseen(UChar32 character) {
    switch (u_charType(character)) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
        return true;
    default:
        return false;
    }
}

/// The composed form of the name, in which it is stored and compared, so that two spellings of one name that
/// look the same are one account. None when the name may not be registered.
std::optional<std::string> fitName(std::string_view name) {
    if (!eachCharacter(name, [](UChar32) { return true; })) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composing = icu::Normalizer2::getNFCInstance(status);
    std::string composed;
    icu::StringByteSink<std::string> sink(&composed);
    if (U_SUCCESS(status)) {
        composing->normalizeUTF8(0, icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())),
                                 sink, nullptr, status);
    }
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("cannot compose a name: {}", u_errorName(status)));
    }
    const bool seen = eachCharacter(composed, [](UChar32 character) { return !isUnseen(character); });
    if (!seen || composed.empty() || characters(composed) > kMaxNameCharacters) {
        return std::nullopt;
    }
    return composed;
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

Json Accounts::login(const Json& body, std::string_view peer, std::int64_t nowMs) {
    const std::string& sent = Fields(body).text("Name", wire::kMaxBodyBytes);
    const std::string& password = Fields(body).text("Password", wire::kMaxBodyBytes);
    const std::optional<std::string> name = fitName(sent);

    std::optional<StoredAccount> stored;
    std::int64_t waitLeftMs = 0;
    db_.transaction([&] {
        // Names that were registered before they were checked as now still log in, as they are stored.
        stored = find(sent);
        if (!stored && name) {
            stored = find(*name);
        }
        if (stored) {
            waitLeftMs = waitBeforeTry(stored->account, peer, nowMs);
        }
    });

    if (!stored) {
        return name ? registerAccount(*name, password, peer, nowMs)
                    : failure(fmt::format("账号须为1到{}个字，不含空格", kMaxNameCharacters));
    }
    if (waitLeftMs > 0) {
        return failure(fmt::format("尝试次数过多，请{}秒后再试", (waitLeftMs + 999) / 1000));
    }
    return checkPassword(stored->account, stored->passwordHash, password, peer, nowMs);
}

std::optional<Accounts::StoredAccount> Accounts::find(const std::string& name) {
    Rows row = db_.query("SELECT id, password_hash FROM accounts WHERE name = ?", name);
    if (!row.next()) {
        return std::nullopt;
    }
    return StoredAccount{{row.number(0), name}, row.text(1)};
}

std::int64_t Accounts::waitBeforeTry(const Account& account, std::string_view peer, std::int64_t nowMs) {
    std::int64_t failures = 0;
    std::int64_t nextTryMs = 0;
    if (Rows row = db_.query("SELECT failures, next_try_ms FROM wrong_guesses WHERE account = ? AND peer = ?",
                             account.number, peer);
        row.next()) {
        failures = row.number(0);
        nextTryMs = row.number(1);
    }
    const std::int64_t waitLeftMs = nextTryMs - nowMs;
    // A longer wait than was earned means that the clock has been set back.
    if (waitLeftMs > 0 && waitLeftMs <= waitMs(failures)) {
        return waitLeftMs;
    }
    // Counted as wrong until it proves right, so that guesses sent side by side are slowed too.
    db_.run("INSERT INTO wrong_guesses (account, peer, failures, next_try_ms) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (account, peer) DO UPDATE SET failures = excluded.failures, "
            "next_try_ms = excluded.next_try_ms",
            account.number, peer, failures + 1, nowMs + waitMs(failures + 1));
    // A stranger with many addresses would otherwise fill the disk with them.
    db_.run("DELETE FROM wrong_guesses WHERE next_try_ms < ?", nowMs - kForgetGuessesAfterMs);
    return 0;
}

Json Accounts::registerAccount(const std::string& name, const std::string& password, std::string_view peer,
                               std::int64_t nowMs) {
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
            answer = issueToken({id.number(0), name}, nowMs);
        }
    });
    // Someone took the name during the hashing: most likely the same player, pressing twice.
    return answer.is_null() ? login({{"Name", name}, {"Password", password}}, peer, nowMs) : answer;
}

Json Accounts::checkPassword(const Account& account, const std::string& hash, const std::string& password,
                             std::string_view peer, std::int64_t nowMs) {
    hashers_.acquire();
    const bool right = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    hashers_.release();
    if (!right) {
        return failure("密码不正确，或账号已被他人使用");
    }
    Json answer;
    db_.transaction([&] {
        // Only this host proved itself: another one guessing at the account stays slowed.
        db_.run("DELETE FROM wrong_guesses WHERE account = ? AND peer = ?", account.number, peer);
        answer = issueToken(account, nowMs);
    });
    return answer;
}

Json Accounts::issueToken(const Account& account, std::int64_t nowMs) {
    Secret secret{};
    randombytes_buf(secret.data(), secret.size());
    const std::string token = hex(secret);
    db_.run("INSERT INTO tokens (hash, account, last_used_ms) VALUES (?, ?, ?)", digest(token),
            account.number, nowMs);
    db_.run("DELETE FROM tokens WHERE rowid IN "
            "(SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            account.number, kMaxTokens);
    db_.run("DELETE FROM tokens WHERE account = ? AND last_used_ms <= ?", account.number,
            nowMs - kTokenLifeMs);
    return {{"Result", 1}, {"Id", account.id()}, {"Name", account.name}, {"Token", token}};
}

Account Accounts::holderOf(std::string_view token, std::int64_t nowMs, bool& useToNote) {
    std::optional<Account> account;
    std::int64_t lastUsedMs = 0;
    if (Rows row = db_.query("SELECT id, name, last_used_ms FROM tokens JOIN accounts ON id = account "
                             "WHERE hash = ?",
                             digest(token));
        row.next()) {
        account = Account{row.number(0), row.text(1)};
        lastUsedMs = row.number(2);
    }
    const std::int64_t unusedMs = nowMs - lastUsedMs;
    if (!account || unusedMs >= kTokenLifeMs) {
        throw Refusal{Refusal::kNotLoggedIn};
    }
    // Kept coarsely, so that a request seldom has to write for it. A last use ahead of the clock means that
    // the clock has been set back: from now on the token's time counts from now.
    useToNote = std::abs(unusedMs) >= kLastUseStepMs;
    return *account;
}

void Accounts::noteUse(std::string_view token, std::int64_t nowMs) {
    try {
        db_.transaction(
            [&] { db_.run("UPDATE tokens SET last_used_ms = ? WHERE hash = ?", nowMs, digest(token)); });
    } catch (const StorageFailure&) {
        // The request that used the token has been carried out; failing it now would only mislead.
    }
}

void Accounts::revoke(std::string_view token) {
    db_.run("DELETE FROM tokens WHERE hash = ?", digest(token));
}

} // namespace iron::server
