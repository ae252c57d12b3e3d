/*
 * Collects what happens in a level as records stamped with the seconds played. A stamp is the
 * total banked at the last save plus what the stopwatch has run since, so play time carries on
 * across saves and resumed sessions.
 */
#include "game/levels/save/level_statistics.h"

#include "engine/core/strings.h"
#include "game/foundation/events/event_bus.h"
#include "game/levels/model/cat.h"
#include "game/monetization/ads/ad_events.h"

namespace lanternook {
namespace {

// Fixed text keeps records short and even: 1.5 becomes "1.50".
std::string TwoDecimals(float value) {
    return Format("{:.2f}", value);
}

} // namespace

FindRecord RecordOfFind(const Cat& cat, int seconds) {
    const std::string position = TwoDecimals(cat.catPosition.x) + ":" + TwoDecimals(cat.catPosition.y);
    return {cat.GetCollectItemId(), seconds, position, TwoDecimals(cat.area)};
}

LevelStatistics& LevelStatistics::PrepareSave() {
    // With 40 seconds banked and 5 on the stopwatch the total becomes 45. Without the restart
    // after it, the next stamp would count those 5 again.
    gameTimeInSeconds = CalculateTime();
    _stopwatch.Restart();
    return *this;
}

void LevelStatistics::CatFound(Cat& cat, bool isLastCatFound) {
    // CalculateInLevelTime() adds the stopwatch to its total at each call, so it is called just
    // once per find.
    GlobalBus().Fire<CheckInLevelInterstitialEvent>({cat, isLastCatFound, CalculateInLevelTime()});
    foundCatTimeInSecondsListv2.push_back(RecordOfFind(cat, CalculateTime()));
}

void LevelStatistics::WrongMove(Vec2 position) {
    wrongMoveTimeInSecondsListv2.push_back({CalculateTime(), TwoDecimals(position.x), TwoDecimals(position.y)});
}

void LevelStatistics::HintUsed(int catId) {
    hintTimeInSecondsListv2.push_back({catId, CalculateTime()});
}

void LevelStatistics::BackgroundZoomed(float scale) {
    zoomTimeInSecondsList.push_back({CalculateTime(), TwoDecimals(scale)});
}

void LevelStatistics::Describe(JsonFields& fields) {
    fields("foundCatTimeInSecondsListv2", foundCatTimeInSecondsListv2);
    fields("zoomTimeInSecondsList", zoomTimeInSecondsList);
    fields("hintTimeInSecondsListv2", hintTimeInSecondsListv2);
    fields("wrongMoveTimeInSecondsListv2", wrongMoveTimeInSecondsListv2);
    fields("gameTimeInSeconds", gameTimeInSeconds);
    fields("inLevelTimeInSeconds", inLevelTimeInSeconds);
    fields("reviveCount", reviveCount);
}

} // namespace lanternook
