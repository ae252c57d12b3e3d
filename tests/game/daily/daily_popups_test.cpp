/*
 * Opens the fail popup with two counting callbacks and taps its buttons at different moments.
 * Neither tap closes it; the event fired on the global bus near the end does.
 */
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/levels/events/level_events.h"
#include "support/interface_test.h"

namespace lanternook {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using DailyPopups = InterfaceTest;

TEST_F(DailyPopups, OutOfLivesWithTheTrackTheButtonsWaitForTheOpeningAndOnlyAContinueCloses) {
    Tuning().DailyGameProgressConfig.IsActive = true;
    int retries = 0;
    int videos = 0;
    DailyGameManager::OpenDailyGameWrongMoveFailPopup(canvas, Unbound([&retries] { ++retries; }),
                                                      Unbound([&videos] { ++videos; }));
    // No time has passed since the popup was opened, so this tap comes too early and must not
    // reach the callback.
    Tap("retryButton");
    EXPECT_EQ(retries, 0) << "it is still coming in";

    Wait(1);
    Tap("watchAdButton");
    EXPECT_EQ(videos, 1);
    EXPECT_THAT(Popups().OpenedPopups(), SizeIs(1)) << "a video that has not paid leaves it open";

    GlobalBus().Fire<LevelFailContinueEvent>();
    Wait(1);
    EXPECT_THAT(Popups().OpenedPopups(), IsEmpty());
}

} // namespace
} // namespace lanternook
