#pragma once

#include <string>

namespace lanternook {

/// The game's one banner. It goes straight to the ad service, past the SDK's price floors.
class BannerManager {
public:
    BannerManager();

    void ShowBanner() const;
    void HideBanner() const;
    void DestroyBanner() const;

    /// In screen pixels: the banner, what is unsafe below it and the rim above it.
    static float GetBannerAreaHeight();
    /// The same for a player who gets banners, and the least height of the strip for one who does not.
    static float GetStaticBannerAreaHeight();

private:
    std::string _bannerAdUnitId;
};

struct BannerAreaManager {
    /// Whether a banner carries the button that offers to remove ads.
    static bool IsBannerTopUIAvailable();
};

} // namespace lanternook
