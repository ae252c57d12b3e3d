#pragma once

#include "engine/core/object.h"
#include "game/monetization/ads_sdk/handlers/ads_callbacks.h"

namespace lanternook {

/// Keeps an ad of one full-screen format loaded: it asks when it is made, after every show, and ever more slowly after
/// failures. Those retries come on top of the SDK's own, which gives up on a floored unit.
class FullScreenAdManager : public Object {
public:
    /// Set when an ad is displayed, so that coming back from one is not taken for coming back to the game.
    static bool& FullScreenAdShown();

    bool IsReady() const;
    /// Of the ad that loaded last.
    double AdRevenue() const { return _adRevenue; }

protected:
    explicit FullScreenAdManager(AdFormat format);
    AdsCallbacks& Callbacks() const;
    void Load() const;
    /// Returns false, and keeps the earlier action, when no ad is ready. `setSource` runs just before the ad is asked
    /// for, so that whatever it earns is put down to the right placement.
    bool Show(const Action& onFinished, const Action& setSource = {});
    /// Runs the action of the last show.
    void Finish() const;

private:
    virtual void OnDisplayed() = 0;
    virtual void OnHidden() { Load(); }
    void OnLoaded(const std::string& adUnitId, const AdInfo& ad);
    void OnLoadFailed();

    AdFormat _format;
    Action _onFinished;
    double _adRevenue = 0;
    int _retryAttempt = 0;
};

/// An interstitial's action runs when it is closed.
class InterstitialManager final : public FullScreenAdManager {
public:
    InterstitialManager() : FullScreenAdManager(AdFormat::Interstitial) {}

    /// Displayed on this install.
    static int GetInterstitialCount();
    bool IsInterstitialReady() const { return IsReady(); }
    void LoadInterstitial() const { Load(); }
    /// Past every gate. Starts the pause before the next one.
    void ShowInterstitial(const Action& onHide);
    /// Starts no pause.
    bool ShowInterstitialInsteadOfRewardedVideo(const Action& onHide, const Action& setSource);

private:
    void OnDisplayed() override;
    void OnHidden() override;
};

/// A rewarded video's action runs when the reward is earned.
class RewardedVideoManager final : public FullScreenAdManager {
public:
    RewardedVideoManager();

    bool IsRewardedVideoReady() const { return IsReady(); }
    void LoadRewardedAd() const { Load(); }
    bool ShowRewardedVideo(const Action& callback, const Action& setSource) { return Show(callback, setSource); }

private:
    void OnDisplayed() override;
    void OnReceivedReward();
};

} // namespace lanternook
