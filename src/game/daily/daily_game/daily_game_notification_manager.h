#pragma once

#include "engine/core/date_time.h"

namespace lanternook {

/// Keeps one reminder of tomorrow's daily game scheduled, and drops today's once it has been played.
class DailyGameNotificationManager {
public:
    static void Initialize();
    static int GetDailyGameNotification(DateTime deliveryTime);
};

} // namespace lanternook
