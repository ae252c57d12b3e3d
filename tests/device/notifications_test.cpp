/*
 * Checks what becomes of scheduled notifications across a restart and as the clock passes their
 * dates. What is still scheduled is read from the calls that cancelling logs, so looking at the
 * schedule also empties it.
 */
#include "device/local/call_log.h"
#include "device/notifications.h"
#include "engine/core/wall_clock.h"
#include "restart_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;

class NotificationsTest : public RestartTest {
protected:
    NotificationsTest() { WallClock::Set(noon); }

    static std::vector<std::string> TitlesOfAllScheduled() {
        // Takes away what earlier calls have logged, so that the titles come from CancelAll alone.
        CallLog::Take();
        Device::Notifications().CancelAll();
        std::vector<std::string> titles;
        for (const DeviceCall& call : CallLog::Take("notification"))
            titles.push_back(call.params["title"].AsString());
        return titles;
    }

    const DateTime noon{2025, 3, 7, 12};
};

TEST_F(NotificationsTest, TheScheduleOutlivesTheRunAndAnIdNamesOneNotification) {
    const DateTime tomorrow = noon.AddDays(1);
    Device::Notifications().Schedule({"replaced", "", tomorrow}, 1);
    Device::Notifications().Schedule({"cancelled", "", tomorrow}, 2);
    Device::Notifications().Schedule({"first free", "", tomorrow});

    Restart();
    Device::Notifications().Schedule({"replacement", "", tomorrow}, 1);
    Device::Notifications().Cancel(2);
    // One without an id must not get an id in use since before the restart, or it would replace
    // "first free".
    Device::Notifications().Schedule({"second free", "", tomorrow});
    EXPECT_THAT(TitlesOfAllScheduled(), ElementsAre("replacement", "first free", "second free"));
}

TEST_F(NotificationsTest, OneThatFallsDueIsDeliveredAndOneDatedInThePastIsOnlyKept) {
    std::vector<std::string> received;
    Device::Notifications().received.Add(Unbound([&](const LocalNotification& due) { received.push_back(due.title); }));
    Device::Notifications().Schedule({"past", "", noon.AddHours(-1)}, 1);
    Device::Notifications().Schedule({"soon", "", noon.AddSeconds(2)}, 2);
    Device::Notifications().Schedule({"later", "", noon.AddHours(1)}, 3);
    // Moves the clock from 12:00:00 to 12:00:05. Only "soon", due at 12:00:02, falls into that
    // stretch; once delivered it has left the schedule.
    Wait(5);
    EXPECT_THAT(received, ElementsAre("soon"));
    EXPECT_THAT(TitlesOfAllScheduled(), ElementsAre("past", "later"));
}

} // namespace
} // namespace lanternook
