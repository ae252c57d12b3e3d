#include "game/daily/play_counter.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/events/event_bus.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

void CountPlay(const Delegate<void(PlayDeed, int)>& count) {
    const auto isGameDaily = std::make_shared<bool>(false);
    const auto report = [isGameDaily, count](PlayDeed deed, int amount) {
        if (!*isGameDaily)
            count(deed, amount);
    };

    EventBus& bus = GlobalBus();
    bus.Subscribe<LevelCreatedEvent>(Unbound([isGameDaily] { *isGameDaily = false; }));
    bus.Subscribe<DailyGameCreatedEvent>(Unbound([isGameDaily] { *isGameDaily = true; }));
    bus.Subscribe<CatFoundEvent>(Unbound([report] { report(PlayDeed::CatFound, 1); }));
    bus.Subscribe<LevelCompleteEvent>(Unbound([report] { report(PlayDeed::LevelCompleted, 1); }));
    bus.Subscribe<CatFoundStreakEvent>(Unbound(
        [report](const CatFoundStreakEventParameter& streak) { report(PlayDeed::QuickFind, streak.NewFinds()); }));
}

} // namespace lanternook
