#include "engine/core/background.h"

#include "engine/core/console.h"
#include "engine/core/global.h"

#include <list>

namespace lanternook {
namespace {

/// After this long even lockstep goes on, so that work that never ends cannot hang a driven game. It is longer than a
/// web request's time-outs, so that a server that never answers fails its request within the step that waits for it.
constexpr std::chrono::seconds Patience(60);

struct Job {
    std::future<void> work;
    Action done;
    bool wasWaitedFor = false;

    bool IsFinished(bool mayWait) {
        const bool waits = mayWait && !std::exchange(wasWaitedFor, true);
        return work.wait_for(waits ? Patience : std::chrono::seconds(0)) == std::future_status::ready;
    }
};

struct BackgroundState {
    std::list<Job> jobs;
    bool isLockstep = false;
};

} // namespace

void Background::Await(std::future<void> work, const Action& done) {
    Global<BackgroundState>().jobs.push_back({std::move(work), done.Pinned()});
}

void Background::SetLockstep(bool isOn) {
    Global<BackgroundState>().isLockstep = isOn;
}

void Background::DeliverResults() {
    auto& state = Global<BackgroundState>();
    std::list<Job> finished;
    for (auto next = state.jobs.begin(); next != state.jobs.end();)
        if (const auto job = next++; job->IsFinished(state.isLockstep))
            finished.splice(finished.end(), state.jobs, job);

    for (Job& job : finished) {
        Guard([&] {
            job.work.get();
            job.done();
        });
    }
}

} // namespace lanternook
