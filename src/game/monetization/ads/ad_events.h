#pragma once

#include "device/ads.h"
#include "engine/core/object.h"
#include "game/foundation/events/event_key.h"

namespace lanternook {

class Cat;

/// What a rewarded video is watched for. Analytics gets the name, in lower case.
enum class RewardVideoSourceType {
    NONE,
    CHEAT,
    HINT,
    LEVEL_FAIL,
    LEVEL_TIMER_FAIL,
    DAILY_LEVEL_FAIL = 6,
    DAILY_TIMER_FAIL,
    LEVEL_REWARD,
    DAILY_REWARD,
    FORTUNEWHEEL,
    INGAME_REWARDED,
    CUPSANDBALL,
    HARD_LEVEL_EVENT_FAIL,
    HARD_LEVEL_EVENT_TIMER_FAIL,
    MINIGAME_EVENT = 17,
    DAILY_TASK,
};

struct OnAdRevenueEventParameters {
    int levelOrder = 0;
    int levelId = 0;
    AdInfo adInfo;
    /// All that ads have earned on this install, in hundredths.
    float totalRevenue = 0;
    /// Of the last rewarded video, whatever format earned this.
    RewardVideoSourceType rewardVideoSourceType = RewardVideoSourceType::NONE;
};
struct OnAdRevenueEvent : EventKey<OnAdRevenueEventParameters> {};

struct OnLevelEndInterstitialCheckParameters {
    /// False only for a daily level.
    bool isNormalGame = true;
};
/// A level has ended, which is a moment for an interstitial.
struct OnLevelEndInterstitialCheck : EventKey<OnLevelEndInterstitialCheckParameters> {};

struct CheckInLevelInterstitialEventParameters {
    Ref<Cat> cat;
    bool isLastCat = false;
    /// In seconds.
    int gameDuration = 0;
};
/// A cat was found, which in a long level is a moment for an interstitial.
struct CheckInLevelInterstitialEvent : EventKey<CheckInLevelInterstitialEventParameters> {};

struct InterstitialDisplayedEventParameters {
    /// On this install, this one included.
    int interstitialCount = 0;
};
struct InterstitialDisplayedEvent : EventKey<InterstitialDisplayedEventParameters> {};

struct BackgroundInterstitialLoadingPanelEventParameters {
    bool status = false;
};
/// The panel that announces an ad break should show, or hide again.
struct BackgroundInterstitialLoadingPanelEvent : EventKey<BackgroundInterstitialLoadingPanelEventParameters> {};

struct RewardedVideoFailEventParameters {
    /// The key of the text that tells the player.
    std::string infoKey;
};
/// A rewarded video was asked for, and none is ready.
struct RewardedVideoFailEvent : EventKey<RewardedVideoFailEventParameters> {};
struct RewardedVideoDisplayedEvent : EventKey<> {};
/// An interstitial was shown in place of a rewarded video, because it pays more.
struct RewardedVideoInterstitialConversionEvent : EventKey<> {};

} // namespace lanternook
