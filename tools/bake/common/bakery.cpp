/*
 * Brings one step up to date by making its stale jobs in parallel and recording each as it
 * finishes. The ledger first drops jobs that are no longer listed, then picks the stale ones
 * before any thread starts. Workers make content without a lock and take turns to store it and
 * count it.
 */
#include "bake/common/bakery.h"

#include "bake/common/ledger.h"
#include "bake/common/parallel.h"
#include "files/print.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <mutex>
#include <unistd.h>

namespace bake {
namespace {

/// One line that counts jobs off. A terminal sees it change; a log gets only its last state.
class ProgressLine {
public:
    ProgressLine(std::string_view step, std::size_t total) : _step(step), _total(total) {}

    // Has no lock of its own; Run calls it while holding `storing`. With no stale jobs it is never
    // called, so nothing is printed.
    void Advance() {
        const bool isLast = ++_done == _total;
        const bool isTerminal = isatty(STDOUT_FILENO) != 0;
        if (isLast || isTerminal) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - _start;
            // A carriage return lets the next count overwrite this one.
            lanternook::Print(stdout, "Baking {}: {}/{} ({:.1f} s){}", _step, _done, _total, elapsed.count(),
                              isLast ? '\n' : '\r');
            std::fflush(stdout);
        }
    }

private:
    std::string_view _step;
    std::size_t _total;
    std::size_t _done = 0;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

std::vector<Output> Make(const Job& job) {
    try {
        return job.make();
    } catch (const std::exception& error) {
        // Adds the job's name, as the message alone would not tell which of many jobs failed.
        throw std::runtime_error(fmt::format("{}: {}", job.name, error.what()));
    }
}

} // namespace

void Bakery::Run(std::string_view step, const std::vector<Job>& jobs) const {
    Ledger ledger(to, step);
    ledger.KeepOnly(jobs);

    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        if (!ledger.IsUpToDate(job)) {
            stale.push_back(&job);
        }
    }

    ProgressLine progress(step, stale.size());
    std::mutex storing;
    ParallelFor(stale.size(), threads, [&](std::size_t index) {
        const std::vector<Output> outputs = Make(*stale[index]);
        const std::scoped_lock lock(storing);
        ledger.Store(*stale[index], outputs);
        progress.Advance();
    });
}

} // namespace bake
