#pragma once

#include <string>

namespace lanternook {

/// The default of a text whose value must stay out of the log.
struct SecretText {
    std::string text;
};

// The defaults that come from the release's settings, or that are easier made than written out.
SecretText DefaultAdminIdfa();
std::string DefaultServerUrl();
std::string DefaultAssetBundleConfig();
std::string DefaultHighFloorAdUnit();
std::string DefaultInterstitialLadder();
std::string DefaultRewardedLadder();
std::string DefaultLegendaryLevelInfo();

} // namespace lanternook
