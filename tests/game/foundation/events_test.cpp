/*
 * Pins down how the event bus delivers: in the order of subscription, past a handler that throws,
 * but no further once the list being delivered has changed. Most handlers come from Note, which
 * appends a letter to a shared string, so the expected text is the order of calls. The rest covers
 * Subscriptions, which undoes everything added through it, and the service locator.
 */
#include "game/foundation/events/subscriptions.h"
#include "support/game_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Purr {
    int loudness = 0;
};
struct PurrEvent : EventKey<Purr> {};
struct NapEvent : EventKey<> {};
struct WakeEvent : EventKey<> {};

struct Listener : Object {
    void OnPurr(const Purr& purr) { total += purr.loudness; }
    void OnNap() { ++naps; }

    int total = 0;
    int naps = 0;
};

class EventBusTest : public GameTest {
protected:
    /// A handler that notes its letter and then does something more.
    EventHandler<NapEvent> Note(char letter, const Action& then = {}) {
        // The letter is noted before the action runs, so a handler that throws is still heard.
        // Without a second argument an empty Action is called, which has to do nothing.
        return Unbound([&heard = heard, letter, then] {
            heard += letter;
            then();
        });
    }

    EventBus bus;
    std::string heard;
};

TEST_F(EventBusTest, AHandlerIsKnownByItsObjectAndMember) {
    const auto listener = New<Listener>();
    const auto other = New<Listener>();
    bus.Subscribe<PurrEvent>(other->Bind(&Listener::OnPurr));
    bus.Subscribe<PurrEvent>(listener->Bind(&Listener::OnPurr));
    // Subscribing twice is kept as two entries, and one Unsubscribe with a freshly bound handler
    // removes one of them. The listener gets 1 + 1 + 10 = 12, the other 1 + 10 = 11.
    bus.Subscribe<PurrEvent>(listener->Bind(&Listener::OnPurr));
    bus.Fire<PurrEvent>({.loudness = 1});
    bus.Unsubscribe<PurrEvent>(listener->Bind(&Listener::OnPurr));
    bus.Fire<PurrEvent>({.loudness = 10});

    EXPECT_EQ(listener->total, 12);
    EXPECT_EQ(other->total, 11);
}

TEST_F(EventBusTest, AHandlersErrorIsReportedAndTheRestRun) {
    bus.Subscribe<NapEvent>(Note('A'));
    bus.Subscribe<NapEvent>(Note('B', [] { throw std::runtime_error("hairball"); }));
    bus.Subscribe<NapEvent>(Note('C'));
    bus.Fire<NapEvent>();

    EXPECT_EQ(heard, "ABC");
    EXPECT_THAT(TakeErrors(), ElementsAre("hairball"));
}

TEST_F(EventBusTest, ChangingTheListEndsTheDeliveryWithAnError) {
    // The lambda refers to the variable that is being initialized here. That works because it
    // reads it only during a delivery, when the handler has its value.
    EventHandler<NapEvent> leaver = Note('B', Unbound([&] { bus.Unsubscribe<NapEvent>(leaver); }));
    bus.Subscribe<NapEvent>(Note('A'));
    bus.Subscribe<NapEvent>(leaver);
    bus.Subscribe<NapEvent>(Note('C'));
    bus.ExpectListChange<NapEvent>(); // Outside a delivery it excuses nothing.

    Guard([&] { bus.Fire<NapEvent>(); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("of NapEvent changed")));
    bus.Fire<NapEvent>();
    // The first delivery ends after B, which has just left the list; the second reaches A and C.
    EXPECT_EQ(heard, "ABAC");
}

TEST_F(EventBusTest, AnExpectedChangeCutsTheFirerShortWithoutAReport) {
    // The change is announced inside the delivery and before it is made. The delivery then ends
    // without B or D, and the handler that fired it is left before its '!'. The outer delivery
    // goes on to W.
    bus.Subscribe<NapEvent>(Note('A', Unbound([&] {
                                     bus.ExpectListChange<NapEvent>();
                                     bus.Subscribe<NapEvent>(Note('D'));
                                 })));
    bus.Subscribe<NapEvent>(Note('B'));
    bus.Subscribe<WakeEvent>(Unbound([&] {
        bus.Fire<NapEvent>();
        heard += '!';
    }));
    bus.Subscribe<WakeEvent>(Note('W'));
    bus.Fire<WakeEvent>();

    EXPECT_EQ(heard, "AW");
}

TEST_F(EventBusTest, OtherListsAndFruitlessUnsubscribingAreNoChange) {
    // X was never subscribed, the global bus keeps its own lists, and WakeEvent has a list apart
    // from NapEvent. None of this touches the list being delivered, so B still follows after the
    // nested W.
    bus.Subscribe<NapEvent>(Note('A', Unbound([&] {
                                     bus.Unsubscribe<NapEvent>(Note('X'));
                                     GlobalBus().Subscribe<NapEvent>(Note('G'));
                                     bus.Subscribe<WakeEvent>(Note('W'));
                                     bus.Fire<WakeEvent>();
                                 })));
    bus.Subscribe<NapEvent>(Note('B'));
    bus.Fire<NapEvent>();

    EXPECT_EQ(heard, "AWB");
}

TEST_F(EventBusTest, SubscriptionsAreUndoneEvenWhenAHandlerDestroyedTheBus) {
    const auto listener = New<Listener>();
    auto local = std::make_unique<EventBus>();
    Signal<> tick;
    Subscriptions subscriptions;
    // Destroys the bus in the middle of its own delivery. The handler after it must still run, as
    // three naps need one from this bus, one from the global bus and one from the signal.
    local->Subscribe<NapEvent>(Unbound([&] { local.reset(); }));
    subscriptions.Add<NapEvent>(*local, listener->Bind(&Listener::OnNap));
    subscriptions.Add<NapEvent>(listener->Bind([&] { listener->OnNap(); }));
    subscriptions.Add(tick, listener->Bind(&Listener::OnNap));
    local->Fire<NapEvent>();
    GlobalBus().Fire<NapEvent>();
    tick();
    EXPECT_EQ(listener->naps, 3);

    // One of the three subscriptions belongs to a bus that no longer exists, and Clear has to cope
    // with that while undoing the other two.
    subscriptions.Clear();
    GlobalBus().Fire<NapEvent>();
    tick();
    EXPECT_EQ(listener->naps, 3);
}

using ServiceLocatorTest = GameTest;

TEST_F(ServiceLocatorTest, AServiceIsRegisteredOnceAndFoundOnlyUnderThatType) {
    const auto listener = New<Listener>();
    // The service is filed under the type named here, not under its own class, so asking for
    // Listener throws further down.
    ServiceLocator::Register<Object>(listener);

    EXPECT_THROW(ServiceLocator::Register<Object>(New<Listener>()), std::logic_error);
    EXPECT_EQ(&ServiceLocator::GetService<Object>(), listener.get());
    EXPECT_THROW(ServiceLocator::GetService<Listener>(), std::logic_error);

    // Empties the registry. FindService then answers with null where GetService would throw.
    ServiceLocator::Initialize();
    EXPECT_EQ(ServiceLocator::FindService<Object>(), nullptr);
}

} // namespace
} // namespace lanternook
