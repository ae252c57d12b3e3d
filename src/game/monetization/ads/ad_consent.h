#pragma once

#include "device/ads.h"

namespace lanternook {

/// The consent step of the ads' start. Where the form is required and was never completed, the game stands still behind
/// it; any answer counts.
class AdConsent {
public:
    /// An earlier run may have settled it, so that nobody has to wait for the ad service.
    static void Recall();
    static void Ask(const AdStartInfo& start);
    static bool IsSettled();
};

} // namespace lanternook
