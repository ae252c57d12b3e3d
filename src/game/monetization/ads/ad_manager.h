#pragma once

#include "game/foundation/service_locator.h"
#include "game/monetization/ads/ad_events.h"

namespace lanternook {

class BannerAreaObject;
class BannerManager;
class InterstitialBreaks;
class InterstitialManager;
class LevelInfo;
class RewardedVideoManager;
struct LevelCreatedEventParameters;

/// The one door to ads: `Service<AdManager>()`. It starts the ads SDK, gets the player's consent where that is needed,
/// and asks for no ad at all before level 2. A show that is refused, for whatever reason, does not run its action.
class AdManager final : public Object {
public:
    explicit AdManager(Ref<BannerAreaObject> bannerAreaObject);

    /// The consent step is over, or was in an earlier run.
    static bool IsInitialized();
    static bool IsUserAvailableForBannerAd();
    bool UserEligibleToNoAds() const;
    bool UserEligibleToSubscription() const { return UserEligibleToNoAds(); }

    /// Starts the formats that the player has now come far enough for.
    void InitializeAdFormats();

    /// `onReward` runs once it is earned. With no video ready, fires `RewardedVideoFailEvent`.
    void ShowRewardedVideo(const Action& onReward, RewardVideoSourceType source);
    bool IsRewardedVideoReady() const;
    void SetLastRewardedVideoSourceType(RewardVideoSourceType source) { _lastRewardedVideoSource = source; }
    void ResetLastRewardedVideoSourceType() { _lastRewardedVideoSource = RewardVideoSourceType::NONE; }

    /// Whether the player gets interstitials, is above their first level, and has seen none for ten seconds.
    bool IsInterstitialAllowed() const;
    void ShowInterstitial(const Action& onClose = {});
    /// Paced like the end of a level.
    void GameFailInterstitial() { ShowPacedInterstitial(); }
    void ShowNormalLevelStartInterstitial(const Action& onClose = {}) { ShowInterstitial(onClose); }
    // These three do not ask for a level.
    void ShowDailyLevelStartInterstitial(const Action& onClose = {}) { ShowInterstitialAtAnyLevel(onClose); }
    void ShowHardLevelEventStartInterstitial(const Action& onClose = {}) { ShowInterstitialAtAnyLevel(onClose); }
    void ShowGlimmerlyStartInterstitial(const Action& onClose = {}) { ShowInterstitialAtAnyLevel(onClose); }
    bool IsInterstitialReady() const;

    /// Hides it instead, for a player who gets no banners.
    void ShowBanner();
    void HideBanner();
    void ShowBannerInMenu();
    void DestroyBanner();
    BannerAreaObject& GetBannerArea() const;

private:
    void OnSdkInitialized(const AdStartInfo& start);
    void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& ad);
    void OnLevelCreate(const LevelCreatedEventParameters& level);
    void ShowPacedInterstitial();
    void OnLevelEnd(const OnLevelEndInterstitialCheckParameters& level);
    void OnScreenOrientationChanged();
    void ShowInterstitialAtAnyLevel(const Action& onClose);
    bool IsInterstitialAllowedAtAnyLevel() const;
    bool DoesInterstitialPayMore() const;

    Ref<BannerAreaObject> _bannerAreaObject;
    std::shared_ptr<BannerManager> _bannerManager;
    std::shared_ptr<InterstitialManager> _interstitialManager;
    std::shared_ptr<RewardedVideoManager> _rewardedVideoManager;
    std::shared_ptr<InterstitialBreaks> _breaks;
    Ref<LevelInfo> _levelInfo;
    RewardVideoSourceType _lastRewardedVideoSource = RewardVideoSourceType::NONE;
};

} // namespace lanternook
