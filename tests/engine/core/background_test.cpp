/*
 * Checks the order in which background results and posted callbacks reach the main thread.
 */
#include "engine/core/background.h"
#include "engine/core/main_queue.h"
#include "support/engine_test.h"

#include <thread>

namespace lanternook {
namespace {

using BackgroundTest = EngineTest;
using testing::ElementsAre;

TEST_F(BackgroundTest, LockstepDeliversInTheOrderOfAsking) {
    Background::SetLockstep(true);
    std::vector<int> results;
    const auto keep = Unbound([&](int result) { results.push_back(result); });
    std::promise<void> secondRan;
    // The first job waits for the second, so both must run at once, and the second finishes first.
    // Its result still comes second. The third throws, so its callback is skipped and the error is
    // reported.
    Background::Run([&] { return secondRan.get_future().wait(), 1; }, keep);
    Background::Run([&] { return secondRan.set_value(), 2; }, keep);
    Background::Run([]() -> int { throw std::runtime_error("spilt milk"); }, keep);

    MainQueue::Drain();
    EXPECT_THAT(results, ElementsAre(1, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre("spilt milk"));
}

TEST_F(BackgroundTest, WhatIsPostedDuringADrainWaitsForTheNext) {
    int step = 0;
    const auto first = [&] {
        step = 1;
        MainQueue::Post(Unbound([&] { step = 2; }));
    };
    // Joining makes sure the callback is queued before the drain.
    std::thread([&] { MainQueue::PostFromAnyThread(first); }).join();
    MainQueue::Drain();
    EXPECT_EQ(step, 1);
    MainQueue::Drain();
    EXPECT_EQ(step, 2);
}

} // namespace
} // namespace lanternook
