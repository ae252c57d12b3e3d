#include "game/daily/play_counter.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/events/event_bus.h"
#include "game/home/rocket/rocket_events.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"

namespace lanternook {
namespace {

struct PlayTakenBackEvent : EventKey<PlayCounted> {};

} // namespace

void CountPlay(const PlayCounter& counter) {
    const auto isGameDaily = std::make_shared<bool>(false);
    const auto report = [isGameDaily, count = counter.count](PlayDeed deed, int amount) {
        return *isGameDaily ? PlayCounted{} : count(deed, amount);
    };
    const auto reportRockets = [report](PlayDeed deed, int amount) {
        if (PlayCounted added = report(deed, amount); added.amount != 0)
            GlobalBus().Fire<RocketFindCountedEvent>(added);
    };

    EventBus& bus = GlobalBus();
    bus.Subscribe<LevelCreatedEvent>(Unbound([isGameDaily] { *isGameDaily = false; }));
    bus.Subscribe<DailyGameCreatedEvent>(Unbound([isGameDaily] { *isGameDaily = true; }));
    // A rocket's find counts when its volley is decided, in the write that stores the find and pays for the rocket.
    bus.Subscribe<RocketCatFoundEvent>(Unbound([reportRockets] { reportRockets(PlayDeed::CatFound, 1); }));
    bus.Subscribe<CatFoundEvent>(Unbound([report](const CatFoundEventParameters& find) {
        if (!find.isRocketHit)
            report(PlayDeed::CatFound, 1);
    }));
    bus.Subscribe<LevelCompleteEvent>(Unbound([report] { report(PlayDeed::LevelCompleted, 1); }));
    bus.Subscribe<CatFoundStreakEvent>(Unbound([report](const CatFoundStreakEventParameter& streak) {
        if (!streak.isRocketHit)
            report(PlayDeed::QuickFind, streak.NewFinds());
    }));
    bus.Subscribe<RocketStreakDecidedEvent>(Unbound([reportRockets](const CatFoundStreakEventParameter& streak) {
        reportRockets(PlayDeed::QuickFind, streak.NewFinds());
    }));
    bus.Subscribe<PlayTakenBackEvent>(counter.takeBack);
}

void TakeBackPlay(const OrderedMap<int>& added) {
    for (const auto& [key, amount] : added)
        GlobalBus().Fire<PlayTakenBackEvent>({key, amount});
}

} // namespace lanternook
