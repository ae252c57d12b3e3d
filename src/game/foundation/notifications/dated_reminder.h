#pragma once

#include "engine/core/date_time.h"

namespace lanternook {

/// A feature's notification. Its id is made from the time of delivery, so scheduling it again replaces it.
struct DatedReminder {
    void Schedule(DateTime deliveryTime) const;
    void Cancel(DateTime deliveryTime) const;

    std::string_view titleKey;
    std::string_view bodyKey;
    /// Ends the body.
    std::string_view emoji;
    /// Keeps the features' ids apart.
    std::string_view idSuffix;
};

} // namespace lanternook
