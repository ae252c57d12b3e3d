/*
 * Creates, shows, hides and destroys one banner through the device's ad service, and works out how
 * tall the strip around it must be. The constructor picks the unit for the platform and creates
 * the banner, and the other calls pass the same id. The height functions are static and need no
 * banner to exist.
 */
#include "game/monetization/banner/banner_manager.h"

#include "device/ads.h"
#include "device/device_info.h"
#include "device/settings.h"
#include "engine/core/screen.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"
#include "game/monetization/offers/subscription_logic_manager.h"

namespace lanternook {
namespace {

constexpr Vec2 PhoneBanner{320, 50};
constexpr Vec2 TabletBanner{728, 90};
constexpr float RimHeight = 5;
constexpr float TopButtonRoom = 20;

} // namespace

// The id is fixed here for the object's lifetime, so later calls act on the banner created here.
BannerManager::BannerManager()
    : _bannerAdUnitId(
          (DefineSymbolUtility::IsIOS() ? Settings::Get().iosAdUnits : Settings::Get().androidAdUnits).banner) {
    Device::Ads().CreateBanner(_bannerAdUnitId);
}

void BannerManager::ShowBanner() const {
    Device::Ads().ShowBanner(_bannerAdUnitId);
}

void BannerManager::HideBanner() const {
    Device::Ads().HideBanner(_bannerAdUnitId);
}

void BannerManager::DestroyBanner() const {
    Device::Ads().DestroyBanner(_bannerAdUnitId);
}

float BannerManager::GetBannerAreaHeight() {
    const Vec2 banner = Device::Info().IsTablet() ? TabletBanner : PhoneBanner;
    // The short side gives the same banner height in portrait and landscape.
    const float shortSide = std::min(Screen::Width(), Screen::Height());
    const float buttonRoom = BannerAreaManager::IsBannerTopUIAvailable() ? TopButtonRoom : 0;
    // Scales the banner to span the short side. On a phone 1080 wide with no unsafe edge and with
    // the button, that is 1080 / 320 * 50 = 168.75, plus 5 and 20, or 193.75.
    return shortSide / banner.x * banner.y + Screen::SafeArea().min.y + RimHeight + buttonRoom;
}

float BannerManager::GetStaticBannerAreaHeight() {
    return AdManager::IsUserAvailableForBannerAd() ? GetBannerAreaHeight() : Constants::MinBannerAreaHeight();
}

bool BannerAreaManager::IsBannerTopUIAvailable() {
    const NoAdConfig& noAds = Remote().NoAdConfig;
    // Without an offer to lead to, the button stays away even when it is switched on remotely.
    const bool hasOffer =
        SubscriptionLogicManager::IsSubscriptionAvailable() || noAds.MenuButtonActive || noAds.EndgameButtonActive;
    return hasOffer && Remote().BannerCloseButton && !PlayerPrefsManager::IsUserNoAd();
}

} // namespace lanternook
