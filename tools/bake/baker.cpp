/*
 * Brings an output folder up to date by running the jobs whose inputs changed or whose files are
 * gone. A ledger in that folder remembers what each job wrote. bake compares it with the plan,
 * marks the due jobs as unsettled on disk, runs them in parallel, and then removes stale files and
 * writes the final ledger. That order lets an interrupted bake be picked up by the next.
 */
#include "bake/baker.h"

#include "bake/files.h"
#include "bake/parallel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace iron::bake {
namespace {

namespace fs = std::filesystem;

/// What a job last put into the output folder. Only files listed here are ever removed.
struct Record {
    // The key covers the job's name and fingerprint. The content covers what the job reports as
    // its real input, or equals the key if it reports none.
    std::string key, content;
    std::vector<std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, key, content, files)
using Ledger = std::map<std::string, Record>;

constexpr std::string_view kLedgerFile = "ledger.json";

Ledger readLedger(const fs::path& out) {
    try {
        return nlohmann::json::parse(readFile(out / kLedgerFile)).get<Ledger>();
    } catch (const std::exception&) {
        // A missing or damaged ledger counts as empty: every job is then due, and no older file is
        // known well enough to be removed.
        return {};
    }
}

void writeLedger(const Ledger& ledger, const fs::path& out) {
    writeFile(out / kLedgerFile, nlohmann::json(ledger).dump(1));
}

/// If the bake is cut short, the next one must not trust the files that this one may have rewritten.
void markUnsettled(Ledger ledger, const std::vector<const Job*>& due, const fs::path& out) {
    for (const Job* job : due) {
        Record& record = ledger[job->name];
        // The key and content are dropped, but the files stay listed, so that a later bake can
        // still remove them.
        record = {.files = record.files};
    }
    writeLedger(ledger, out);
}

std::string keyOf(const Job& job) {
    return digest({job.name, job.fingerprint});
}

/// What the job wrote last time, if all of it is still there.
const Record* intactRecord(const Job& job, const Ledger& ledger, const fs::path& out) {
    // The pointer returned leads into the ledger, which must outlive it unchanged. A record
    // without files counts as intact.
    const auto entry = ledger.find(job.name);
    const auto exists = [&](const std::string& file) { return fs::exists(out / file); };
    return entry != ledger.end() && std::ranges::all_of(entry->second.files, exists) ? &entry->second
                                                                                     : nullptr;
}

Record runJob(const Job& job, const Record* last, const Cache& cache, const fs::path& out) {
    Record record{keyOf(job), job.content ? digest({job.name, job.content()}) : keyOf(job)};
    // The fingerprint changed but the real input did not, so the old files stand and only the new
    // key is recorded.
    if (last && last->content == record.content) {
        record.files = last->files;
        return record;
    }
    for (const auto& [path, bytes] : cache.remember(record.content, [&] { return job.run(cache); })) {
        // Files that already hold the same bytes are not rewritten and keep their modification
        // time.
        if (!fs::exists(out / path) || readFile(out / path) != bytes) {
            writeFile(out / path, bytes);
        }
        record.files.push_back(path);
    }
    return record;
}

std::size_t removeStale(const Ledger& before, const Ledger& after, const fs::path& out) {
    // Gathered over all jobs, so a file that has moved from one job to another is kept.
    std::set<std::string> kept;
    for (const auto& [name, record] : after) {
        kept.insert(record.files.begin(), record.files.end());
    }
    std::size_t removed = 0;
    for (const auto& [name, record] : before) {
        for (const std::string& file : record.files) {
            // Counts only files really deleted, since remove returns false for one that is already
            // gone.
            removed += !kept.contains(file) && fs::remove(out / file);
        }
    }
    return removed;
}

} // namespace

BakeReport bake(const Plan& plan, const BakeOptions& options) {
    BakeReport report{.errors = plan.errors};
    const Ledger before = readLedger(options.out);
    std::map<std::string, const Job*> planned;
    std::vector<const Job*> due;
    for (const Job& job : plan.jobs) {
        // Every job is entered here, even if the filter below passes over it; otherwise the
        // clean-up at the end would take it for one that left the plan. Of two jobs with one name,
        // only the first can run.
        if (const auto [first, isNew] = planned.emplace(job.name, &job); !isNew) {
            report.errors.push_back(
                fmt::format("{}: {} is also made by {}", job.source, job.name, first->second->source));
        } else if ((job.name + '\n' + job.source).find(options.only) == std::string::npos) {
            // The line break between name and source keeps the filter from matching across the
            // two.
            continue;
        } else if (const Record* last = intactRecord(job, before, options.out);
                   last && last->key == keyOf(job)) {
            ++report.upToDate;
        } else {
            due.push_back(&job);
        }
    }

    markUnsettled(before, due, options.out);
    const Cache cache(options.cache);
    // Starts as a copy, so jobs that are skipped or fail keep their earlier record, and with it
    // their files.
    Ledger after = before;
    std::mutex mutex;
    std::size_t done = 0;
    parallelFor(due.size(), [&](std::size_t index) {
        const Job& job = *due[index];
        // Jobs run unlocked. The lock is taken once the outcome is known and held to the end of
        // the call, which guards the report and the ledger and lets progress be told one job at a
        // time.
        std::unique_lock lock(mutex, std::defer_lock);
        try {
            const Record* last = intactRecord(job, before, options.out);
            Record record = runJob(job, last, cache, options.out);
            lock.lock();
            // Must come before the record is moved away in the next statement.
            ++(last && last->content == record.content ? report.upToDate : report.baked);
            after[job.name] = std::move(record);
        } catch (const std::exception& error) {
            lock.lock();
            const std::string_view what = error.what();
            report.errors.push_back(what.starts_with("art/") ? std::string(what)
                                                             : fmt::format("{}: {}", job.source, what));
        }
        if (options.progress) {
            options.progress(++done, due.size(), job.name);
        }
    });

    // The jobs of a source that cannot be read are missing from the plan, but not gone for good.
    if (plan.errors.empty()) {
        std::erase_if(after, [&](const auto& entry) { return !planned.contains(entry.first); });
    }
    // Until the new ledger is written, the one on disk still lists these files, so a removal cut
    // short can be finished next time.
    report.removed = removeStale(before, after, options.out);
    writeLedger(after, options.out);
    if (report.baked > 0) {
        cache.prune();
    }
    // Jobs end in any order, so sorting makes the report repeatable and brings equal messages
    // together for unique.
    std::ranges::sort(report.errors);
    report.errors.erase(std::unique(report.errors.begin(), report.errors.end()), report.errors.end());
    return report;
}

} // namespace iron::bake
