/*
 * Runs the load, show and finish cycle that interstitials and rewarded videos share, and adds what
 * differs between them. The base constructor hooks into the callbacks that `HalvoAds` holds for
 * the format, so `HalvoAds::InitializeSdk` must have run before a manager is made. `Show` stores
 * the caller's action, and a later callback runs it through `Finish`: on closing for an
 * interstitial, on the reward for a video.
 */
#include "game/monetization/ads/full_screen_ad_managers.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/pref.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/monetization/ads/ad_events.h"
#include "game/monetization/ads/interstitial_interval_manager.h"
#include "game/monetization/ads_sdk/halvo_ads.h"

namespace lanternook {
namespace {

constexpr IntPref InterstitialCount{"zorla_interstitial_count"};
constexpr int MostDoublings = 6;

struct FullScreenAdState {
    bool wasShown = false;
};

} // namespace

FullScreenAdManager::FullScreenAdManager(AdFormat format) : _format(format) {
    AdsCallbacks& callbacks = Callbacks();
    callbacks.OnAdLoadedEvent.Add(Bind(&FullScreenAdManager::OnLoaded));
    callbacks.OnAdLoadFailedEvent.Add(Bind(&FullScreenAdManager::OnLoadFailed));
    // A lambda, so that the shared flag is set before the format's own `OnDisplayed` runs.
    callbacks.OnAdDisplayedEvent.Add(Bind([this] {
        FullScreenAdShown() = true;
        OnDisplayed();
    }));
    callbacks.OnAdHiddenEvent.Add(Bind(&FullScreenAdManager::OnHidden));
    // A failed display asks for a new ad at once, without back-off, and does not run the stored
    // action.
    callbacks.OnAdDisplayFailedEvent.Add(Bind(&FullScreenAdManager::Load));
    Load();
}

// One flag serves both formats. It is returned by reference because callers clear it as well as
// read it.
bool& FullScreenAdManager::FullScreenAdShown() {
    return Global<FullScreenAdState>().wasShown;
}

bool FullScreenAdManager::IsReady() const {
    return HalvoAds::IsReady(_format);
}

bool FullScreenAdManager::Show(const Action& onFinished, const Action& setSource) {
    if (!IsReady())
        return false;
    // Stored before the ad is asked for, so that a callback finds the action of this show and not
    // of the one before.
    _onFinished = onFinished.Pinned();
    setSource();
    HalvoAds::Show(_format);
    return true;
}

AdsCallbacks& FullScreenAdManager::Callbacks() const {
    return HalvoAds::Callbacks(_format);
}

void FullScreenAdManager::Load() const {
    HalvoAds::Load(_format);
}

void FullScreenAdManager::Finish() const {
    Guard(_onFinished);
}

void FullScreenAdManager::OnLoaded(const std::string&, const AdInfo& ad) {
    _retryAttempt = 0;
    _adRevenue = ad.revenue;
}

void FullScreenAdManager::OnLoadFailed() {
    // Counted up before use, so the first failure in a row passes 1 and the second 2; a successful
    // load sets the count back to 0.
    CoroutineManager::Delay(Bind(&FullScreenAdManager::Load), BackOffSeconds(++_retryAttempt, MostDoublings));
}

int InterstitialManager::GetInterstitialCount() {
    return InterstitialCount.Get();
}

// The pause starts when the ad is asked for, not when it closes, and does not start at all if none
// was ready.
void InterstitialManager::ShowInterstitial(const Action& onHide) {
    if (Show(onHide))
        InterstitialIntervalManager::ResetAllInterstitialTimer();
}

bool InterstitialManager::ShowInterstitialInsteadOfRewardedVideo(const Action& onHide, const Action& setSource) {
    if (!Show(onHide, setSource))
        return false;
    GlobalBus().Fire<RewardedVideoInterstitialConversionEvent>();
    return true;
}

void InterstitialManager::OnDisplayed() {
    // Counted before the event is fired, so that the first interstitial reports 1.
    InterstitialCount.Add(1);
    GlobalBus().Fire<InterstitialDisplayedEvent>({GetInterstitialCount()});
}

void InterstitialManager::OnHidden() {
    Finish();
    Load();
}

RewardedVideoManager::RewardedVideoManager() : FullScreenAdManager(AdFormat::Rewarded) {
    // The reward is the only thing that runs the action here. Closing the video early merely loads
    // the next one, through the inherited `OnHidden`.
    Callbacks().OnAdReceivedRewardEvent.Add(Bind(&RewardedVideoManager::OnReceivedReward));
}

void RewardedVideoManager::OnDisplayed() {
    GlobalBus().Fire<RewardedVideoDisplayedEvent>();
}

void RewardedVideoManager::OnReceivedReward() {
    Finish();
    InterstitialIntervalManager::ResetInterstitialTimerAfterRewardedVideoWatched();
}

} // namespace lanternook
