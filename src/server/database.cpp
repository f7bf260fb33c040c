#include "server/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace iron::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kDiskFailure = "the disk refused to store the database's log";

/// The tables as the first version made them, which upgrade() brings to the last. The first version counted
/// wrong passwords in `accounts`; those columns stay, unused, as older files have them.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
        tickets INTEGER NOT NULL CHECK (tickets BETWEEN 0 AND 2147483647),
        failures INTEGER NOT NULL DEFAULT 0, next_try_ms INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts);
    CREATE INDEX IF NOT EXISTS tokens_of_account ON tokens (account);
    CREATE TABLE IF NOT EXISTS saves (
        platform TEXT NOT NULL, account INTEGER NOT NULL REFERENCES accounts, data TEXT NOT NULL,
        PRIMARY KEY (platform, account));
    CREATE TABLE IF NOT EXISTS receipts (
        account INTEGER NOT NULL REFERENCES accounts, purchase TEXT NOT NULL, PRIMARY KEY (account, purchase));
    CREATE INDEX IF NOT EXISTS receipts_by_age ON receipts (account);
    CREATE TABLE IF NOT EXISTS claims (
        account INTEGER NOT NULL REFERENCES accounts, code TEXT NOT NULL, PRIMARY KEY (account, code));
    CREATE TABLE IF NOT EXISTS scores (
        entry INTEGER PRIMARY KEY, board INTEGER NOT NULL, player TEXT NOT NULL, record_index INTEGER NOT NULL,
        name TEXT NOT NULL, score INTEGER NOT NULL, data TEXT NOT NULL, UNIQUE (board, player, record_index));
    CREATE INDEX IF NOT EXISTS scores_best_first ON scores (board, score DESC, entry);
    CREATE INDEX IF NOT EXISTS scores_by_name ON scores (board, name);
    CREATE TABLE IF NOT EXISTS ladder (
        board INTEGER NOT NULL, player TEXT NOT NULL, record_index INTEGER NOT NULL, name TEXT NOT NULL,
        rank INTEGER NOT NULL, data TEXT NOT NULL, PRIMARY KEY (board, player, record_index));
    CREATE INDEX IF NOT EXISTS ladder_by_rank ON ladder (board, rank);
    COMMIT;
)";

/// The second version keeps when each token was last used, and counts wrong passwords for each account and
/// sending host. Every step of the upgrade may find itself done already: a server of the first version,
/// opening a file of the second, sets the version back and keeps what it does not know.
constexpr std::int64_t kLastVersion = 2;

constexpr const char* kWrongGuesses = R"(
    CREATE TABLE IF NOT EXISTS wrong_guesses (
        account INTEGER NOT NULL REFERENCES accounts, peer TEXT NOT NULL, failures INTEGER NOT NULL,
        next_try_ms INTEGER NOT NULL, PRIMARY KEY (account, peer));
    CREATE INDEX IF NOT EXISTS wrong_guesses_by_wait ON wrong_guesses (next_try_ms);
)";

constexpr const char* kTuning = R"(
    -- From here on a commit only writes to the log, and waitUntilOnDisk() flushes it.
    PRAGMA synchronous = NORMAL;
    PRAGMA cache_size = -32768;
)";

std::int64_t systemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// A quota or a limit on file sizes is a full disk as far as the player can tell.
bool isDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

void check(bool succeeded, sqlite3* connection) {
    if (succeeded) {
        return;
    }
    const std::string what =
        fmt::format("{}: {}", sqlite3_db_filename(connection, "main"), sqlite3_errmsg(connection));
    switch (sqlite3_errcode(connection)) {
    case SQLITE_FULL:
        throw StorageFailure(what, true);
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // A write cut short with no error is one that found no room.
        throw StorageFailure(what, isDiskFull(sqlite3_system_errno(connection)) ||
                                       (sqlite3_extended_errcode(connection) == SQLITE_IOERR_WRITE &&
                                        sqlite3_system_errno(connection) == 0));
    default:
        throw std::runtime_error(what);
    }
}

[[noreturn]] void throwDiskFailure(int error) {
    throw StorageFailure(fmt::format("{}: {}", kDiskFailure, std::strerror(error)), isDiskFull(error));
}

} // namespace

void requireWritableFolder(const std::filesystem::path& folder) {
    // Room for a save or two and the log's growth; a disk with less fails at the first save anyway.
    constexpr std::size_t kProbeBytes = 256 << 10;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path probe = folder / ".writable";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    int failure = file < 0 ? errno : 0;
    if (file >= 0) {
        const std::string bytes(kProbeBytes, '\0');
        errno = 0;
        if (::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            fsync(file) != 0) {
            failure = errno == 0 ? ENOSPC : errno;
        }
        close(file);
        std::filesystem::remove(probe, error);
    }
    if (isDiskFull(failure)) {
        throw StorageFailure(fmt::format("the disk that holds {} is full: free some space there, or no "
                                         "progress can be saved; the saves in it are untouched",
                                         folder.string()),
                             true);
    }
    if (failure != 0) {
        throw StorageFailure(fmt::format("the data folder {} cannot be written ({}): no progress could be "
                                         "saved; the saves in it are untouched",
                                         folder.string(), std::strerror(failure)),
                             false);
    }
}

Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Rows::next() {
    const int status = sqlite3_step(statement_.get());
    check(status == SQLITE_ROW || status == SQLITE_DONE, sqlite3_db_handle(statement_.get()));
    return status == SQLITE_ROW;
}

std::int64_t Rows::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

void Rows::bind(int position, std::int64_t number) {
    check(sqlite3_bind_int64(statement_.get(), position, number) == SQLITE_OK,
          sqlite3_db_handle(statement_.get()));
}

void Rows::bind(int position, std::string_view text) {
    check(sqlite3_bind_text64(statement_.get(), position, text.empty() ? "" : text.data(), text.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK,
          sqlite3_db_handle(statement_.get()));
}

Database::Database(const std::filesystem::path& file, std::optional<std::int64_t> nowMs)
    : connection_(nullptr, sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    if (status != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errstr(status)));
    }
    // It holds password hashes. SQLite gives its log the same rights.
    using std::filesystem::perms;
    permissions(file, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    execute(kSchema);
    upgrade(nowMs.value_or(systemNowMs()));
    execute(kTuning);

    log_ = open(sqlite3_filename_wal(sqlite3_db_filename(connection, "main")), O_RDONLY | O_CLOEXEC);
    if (log_ < 0) {
        throw std::runtime_error(fmt::format("{}: its folder cannot hold a write-ahead log", file.string()));
    }
}

Database::~Database() {
    close(log_);
}

void Database::upgrade(std::int64_t nowMs) {
    if (Rows version = query("PRAGMA user_version"); version.next() && version.number(0) >= kLastVersion) {
        return;
    }
    run("BEGIN IMMEDIATE");
    try {
        if (!query("SELECT 1 FROM pragma_table_info('tokens') WHERE name = 'last_used_ms'").next()) {
            run("ALTER TABLE tokens ADD COLUMN last_used_ms INTEGER NOT NULL DEFAULT 0");
        }
        // Nobody is logged out by the upgrade: the tokens that it finds count as used at that moment.
        run("UPDATE tokens SET last_used_ms = ? WHERE last_used_ms = 0", nowMs);
        execute(kWrongGuesses);
        execute(fmt::format("PRAGMA user_version = {}", kLastVersion).c_str());
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::transaction(const std::function<void()>& work) {
    waitUntilOnDisk(commit(work));
}

/// Returns the number of the last commit that changed anything.
std::uint64_t Database::commit(const std::function<void()>& work) {
    const std::lock_guard alone(mutex_);
    // Going on would take tickets and use up gift codes for requests that can only be answered as failed.
    if (const std::lock_guard lock(flushMutex_); diskFailed_) {
        throwDiskFailure(diskError_);
    }
    const auto changesBefore = sqlite3_total_changes64(connection_.get());
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    const std::lock_guard lock(flushMutex_);
    return sqlite3_total_changes64(connection_.get()) == changesBefore ? commits_ : ++commits_;
}

/// A flush takes far longer than a commit, so all who committed during one flush share the next.
void Database::waitUntilOnDisk(std::uint64_t commit) {
    std::unique_lock lock(flushMutex_);
    flushEnded_.wait(lock, [&] { return !flushing_ || commitsOnDisk_ >= commit; });
    if (commitsOnDisk_ < commit && !diskFailed_) {
        const std::uint64_t covered = commits_;
        flushing_ = true;
        lock.unlock();
        const bool flushed = fdatasync(log_) == 0;
        const int error = errno;
        lock.lock();
        flushing_ = false;
        // The system may drop what it failed to write, so no later flush proves anything.
        diskFailed_ = !flushed;
        diskError_ = flushed ? 0 : error;
        commitsOnDisk_ = flushed ? covered : commitsOnDisk_;
        flushEnded_.notify_all();
    }
    if (commitsOnDisk_ < commit) {
        throwDiskFailure(diskError_);
    }
}

void Database::execute(const char* script) {
    check(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr) == SQLITE_OK, connection_.get());
}

sqlite3_stmt* Database::prepared(const char* sql) {
    auto known = statements_.find(sql);
    if (known == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                 nullptr) == SQLITE_OK,
              connection_.get());
        known = statements_.emplace(sql, Statement(statement, sqlite3_finalize)).first;
    }
    return known->second.get();
}

int Database::changes() const {
    return sqlite3_changes(connection_.get());
}

} // namespace iron::server
