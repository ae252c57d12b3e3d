/*
 * Checks how long objects live when handles, delegates, delays and routines refer to them. The
 * helper objects write to a counter or a list owned by the test, so their traces can still be read
 * after they are gone. Time is moved by hand, which fixes the order of the steps.
 */
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;

struct Counter : Object {
    explicit Counter(int& calls) : calls(calls) {}
    void Count() { ++calls; }
    void Add(int amount) { calls += amount; }

    int& calls;
};

using Lifetimes = EngineTest;

TEST_F(Lifetimes, AHandleReadsEmptyAndThrowsOnceItsObjectIsGone) {
    int calls = 0;
    auto counter = New<Counter>(calls);
    const Ref<Counter> handle = counter;
    handle->Count();
    counter.reset();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Count(), std::logic_error);
    // An object made outside New is refused.
    EXPECT_THROW(Counter{calls}, std::logic_error);
}

TEST_F(Lifetimes, DelegatesAreEqualByObjectAndMember) {
    int calls = 0;
    const auto a = New<Counter>(calls);
    const auto b = New<Counter>(calls);
    using Handler = Delegate<void(int)>;
    EXPECT_EQ(Handler(a->Bind(&Counter::Add)), Handler(a->Bind(&Counter::Add)));
    // A handler that ignores its argument equals one bound directly to the same member, even when
    // it was wrapped in an Action first. Bound arguments count as well, as the check with 1 and 2
    // shows.
    EXPECT_EQ(Handler(Action(a->Bind(&Counter::Count))), Handler(a->Bind(&Counter::Count)));
    EXPECT_NE(Handler(a->Bind(&Counter::Add)), Handler(b->Bind(&Counter::Add)));
    EXPECT_NE(Handler(a->Bind(&Counter::Add)), Handler(a->Bind(&Counter::Count)));
    EXPECT_NE(Action(a->Bind(&Counter::Add, 1)), Action(a->Bind(&Counter::Add, 2)));
    // A bare lambda has no owner, so it can't silently become an Action.
    static_assert(!std::is_constructible_v<Action, decltype([&calls] { ++calls; })>);
}

TEST_F(Lifetimes, AStoredDelegateLetsItsObjectGoButAPendingDelayDoesNot) {
    int calls = 0;
    auto counter = New<Counter>(calls);
    const Ref<Counter> handle = counter;
    const Action stored = counter->Bind(&Counter::Add, 10);
    RunAfter(Seconds{0.5f}, counter->Bind(&Counter::Count));
    counter.reset();
    Wait(0.5f);
    // The delay kept the object alive until it had called Count. After that the stored delegate
    // finds it gone and does nothing; otherwise calls would be 11.
    stored();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
}

TEST_F(Lifetimes, ACallbackMayReplaceItselfAndDropItsOwner) {
    int calls = 0;
    auto counter = New<Counter>(calls);
    Action action;
    action = counter->Bind([&, self = counter.get(), text = std::string(100, 'x')] {
        // Clears the delegate that is running and drops the owner. The call itself must keep both
        // alive, since the next line still uses the object and the captured text.
        action = nullptr;
        counter.reset();
        self->Add(static_cast<int>(text.size()));
    });
    action();
    EXPECT_EQ(calls, 100);
}

TEST_F(Lifetimes, AnObjectWhoseConstructorThrewIsNeverCalledBack) {
    struct Stillborn : Counter {
        explicit Stillborn(int& calls) : Counter(calls) {
            // A pending call normally keeps its object alive, but here the object never came to
            // be, so the call must be dropped.
            RunNextFrame(Bind(&Counter::Count));
            throw std::runtime_error("no");
        }
    };
    int calls = 0;
    EXPECT_THROW(New<Stillborn>(calls), std::runtime_error);
    Frame();
    EXPECT_EQ(calls, 0);
}

struct Walker : Object {
    explicit Walker(std::vector<std::string>& steps) : steps(steps) {}

    Routine Walk() {
        steps.push_back("first");
        co_await Seconds{0};
        steps.push_back("second");
        co_await Rest();
        steps.push_back("rested");
        // Needs a fifth step. The routine has made four by then, so it waits until the test adds
        // "go".
        co_await Until([this] { return steps.size() > 4; });
        steps.push_back("last");
    }

    Routine Rest() {
        co_await Seconds{1};
        steps.push_back("inner");
    }

    Routine StopSelf() {
        co_await NextFrame{};
        // The first wait gives the test time to store the handle. Stopping takes effect at the
        // next wait, so "stopping" is still added but "too far" is not, although the condition
        // there is already true.
        handle.Stop();
        steps.push_back("stopping");
        co_await Until([] { return true; });
        steps.push_back("too far");
    }

    Routine Stumble() {
        co_await NextFrame{};
        throw std::runtime_error("stumbled");
    }

    std::vector<std::string>& steps;
    RoutineHandle handle;
};

using Routines = EngineTest;

TEST_F(Routines, WaitInTurnAndKeepTheirOwnerAlive) {
    std::vector<std::string> steps;
    // The walker is a temporary, so only the running routine keeps it alive.
    const RoutineHandle handle = New<Walker>(steps)->Walk().Start();
    Routine::ResumeAll();
    EXPECT_THAT(steps, ElementsAre("first"));

    Frame();
    // Waits in seconds follow the scaled time and stand still at 0. At scale 2, half a second is
    // enough for the full second in Rest.
    Time::SetScale(0);
    Wait(2);
    EXPECT_THAT(steps, ElementsAre("first", "second"));

    Time::SetScale(2);
    Wait(0.5f);
    // Conditions are still checked while time stands still, so one frame is enough to finish.
    Time::SetScale(0);
    steps.push_back("go");
    Frame();
    EXPECT_THAT(steps, ElementsAre("first", "second", "inner", "rested", "go", "last"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AStopOrAnErrorEndsOnlyThatRoutine) {
    std::vector<std::string> steps;
    const auto walker = New<Walker>(steps);
    walker->Stumble().Start();
    // Stopped before its second is over, so "inner" comes only from the later Rest.
    walker->Rest().Start().Stop();
    walker->handle = walker->StopSelf().Start();
    walker->Rest().Start();
    Wait(2);
    EXPECT_THAT(steps, ElementsAre("stopping", "inner"));
    EXPECT_THAT(TakeErrors(), ElementsAre("stumbled"));
}

} // namespace
} // namespace lanternook
