/*
 * Stamps the finds, wrong moves and hints of an attempt with the seconds on its stopwatch.
 */
#include "game/daily/daily_game/daily_level_statistics.h"

#include "game/foundation/events/event_bus.h"
#include "game/levels/model/cat.h"
#include "game/monetization/ads/ad_events.h"

namespace lanternook {

void DailyLevelStatistics::CatFound(Cat& cat, bool isLastCatFound) {
    // Read once, so the event and the record carry the same time. The event goes out before the
    // find is added to the list.
    const int seconds = GameTimeInSeconds();
    GlobalBus().Fire<CheckInLevelInterstitialEvent>({cat, isLastCatFound, seconds});
    foundCatTimeInSecondsList.push_back(RecordOfFind(cat, seconds));
}

void DailyLevelStatistics::WrongMove() {
    wrongMoveTimeInSecondsList.push_back(GameTimeInSeconds());
}

void DailyLevelStatistics::HintUsed(int catId) {
    hintTimeInSecondsList.push_back({catId, GameTimeInSeconds()});
}

} // namespace lanternook
