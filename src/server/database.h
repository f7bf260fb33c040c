#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace iron::server {

/// The disk refused what the server had to store: it is full, or the data folder cannot be written. The
/// stored data stays as the last transaction that succeeded left it.
struct StorageFailure : std::runtime_error {
    StorageFailure(const std::string& what, bool diskFull) : std::runtime_error(what), full(diskFull) {}

    bool full;
};

/// Throws StorageFailure, with a line fit to show, unless `folder` can take a new file of some size now.
void requireWritableFolder(const std::filesystem::path& folder);

/// The rows of one running statement. Only one of these may be alive for the same SQL text.
class Rows {
public:
    Rows(Rows&&) = default;

    /// Moves to the next row, the first one at first.
    bool next();
    std::int64_t number(int column) const;
    std::string text(int column) const;

private:
    friend class Database;
    explicit Rows(sqlite3_stmt* statement);

    void bind(int position, std::int64_t number);
    void bind(int position, std::string_view text);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// The server's SQLite file. Every failure throws std::runtime_error; one of the disk, StorageFailure.
class Database {
public:
    /// Opens the file, making it and its tables where they are missing. The tokens of an older file count as
    /// used at `nowMs`, by default the system's clock.
    explicit Database(const std::filesystem::path& file, std::optional<std::int64_t> nowMs = {});
    ~Database();

    /// Runs `work` alone, as one transaction that an exception undoes, and returns once all that it wrote or
    /// saw is on disk. `query` and `run` are for use inside it.
    void transaction(const std::function<void()>& work);

    /// `sql` must be a literal: it is prepared once and known by its address after that.
    template <class... Values>
    Rows query(const char* sql, const Values&... values) {
        Rows rows(prepared(sql));
        [[maybe_unused]] int position = 0;
        (rows.bind(++position, values), ...);
        return rows;
    }

    /// Runs a statement that gives no rows; returns how many it changed.
    template <class... Values>
    int run(const char* sql, const Values&... values) {
        query(sql, values...).next();
        return changes();
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void execute(const char* script);
    void upgrade(std::int64_t nowMs);
    sqlite3_stmt* prepared(const char* sql);
    int changes() const;
    std::uint64_t commit(const std::function<void()>& work);
    void waitUntilOnDisk(std::uint64_t commit);

    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<const char*, Statement> statements_;

    int log_ = -1;
    std::mutex flushMutex_;
    std::condition_variable flushEnded_;
    std::uint64_t commits_ = 0;
    std::uint64_t commitsOnDisk_ = 0;
    bool flushing_ = false;
    bool diskFailed_ = false;
    int diskError_ = 0;
};

} // namespace iron::server
