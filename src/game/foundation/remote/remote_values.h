#pragma once

#include "game/foundation/remote/ad_configs.h"
#include "game/foundation/remote/feature_configs.h"
#include "game/foundation/remote/level_configs.h"
#include "game/foundation/remote/offer_configs.h"
#include "game/foundation/remote/service_configs.h"

namespace lanternook {

class RemoteConfigManager;

/// Everything that can be tuned from the backend, read as `Remote().LifeConfig.LifeCount`. It is filled with the
/// built-in defaults at start and once more after a successful fetch, so copy whatever must not change under you.
/// remote_table.h has each field's key and default.
struct RemoteValues {
    /// Fills every field afresh from what `config` has, or else with its default.
    static void Initialize(const RemoteConfigManager& config);
    /// Fills every field with its default, without asking the backend.
    static void InitializeDefaults();
    /// The defaults, whatever has been fetched since.
    static const RemoteValues& BuiltIn();

    lanternook::AdRemoteConfig AdRemoteConfig;
    bool AdSoundActive = false;
    lanternook::AssetBundleConfig AssetBundleConfig;
    /// By package name.
    OrderedMap<int> AssetBundleVersions;
    bool UseFallBackServer = false;
    ATTPopupRemoteConfig AttPopupRemoteConfig;
    bool BackgroundInterstitialLoadingPanel = false;
    bool ScanButtonActive = false;
    lanternook::ScanButtonTutorialConfig ScanButtonTutorialConfig;
    bool BannerEnableInMenu = false;
    bool BannerCloseButton = false;
    /// The identifiers of the admin devices, joined by ",".
    std::string AdminIdfa;
    std::string HighFloorInterAdUnitId;
    std::string LeavesParticleParameter;
    std::string MinigameProgressParameter;
    std::string RainParticleParameter;
    std::string SnowParticleParameter;
    std::string SpecialNormalGameProgressParameter;

    bool CatInfoTextDisabled = false;
    bool DailyGameReminderPopup = false;
    bool DailyLevelStartInter = false;
    bool DailyRewardClaimX2 = false;
    bool DailyTaskRewardedVideoEnable = false;
    bool FortuneWheelPopupNotification = false;
    bool FortuneWheelPush = false;
    bool HardLevelEventLevelStartInterstitial = false;
    bool InterCooldownResetAfterRewardedVideo = false;
    bool LandscapeParameter = false;
    bool NewSessionEnterLevelInstant = false;
    int NightModeDefault = 0;
    bool NormalLevelStartInter = false;
    bool RewardClaimX2 = false;
    bool RewardedInterstitialConversion = false;
    bool RocketSettingsEnable = false;
    bool ShareParameter = false;
    bool StreakParameter = false;

    int DailyGameCount = 0;
    bool DailyGameInterInterval = false;
    int InGameRewardedStreakCount = 0;
    int LevelStartZoomFactor = 0;
    /// In percent, as is `MinZoom`.
    int MaxZoom = 0;
    int MinZoom = 0;
    int TotalEpicCatCount = 0;
    int UnlimitedLifeUntilLevel = 0;

    lanternook::CollectionProgressConfig CollectionProgressConfig;
    lanternook::CupsAndBallConfig CupsAndBallConfig;
    lanternook::CupsAndBallVariantConfig CupsAndBallVariantConfig;
    lanternook::DailyGameProgressConfig DailyGameProgressConfig;
    lanternook::DailyPuzzleConfig DailyPuzzleConfig;
    lanternook::DailyQuestConfig DailyQuestConfig;
    lanternook::DailyTaskConfig DailyTaskConfig;
    lanternook::RateUsConfig RateUsConfig;
    lanternook::EventOnOffConfig EventOnOffConfig;
    lanternook::FortuneWheelConfig FortuneWheelConfig;
    lanternook::GameFailInterstitialConfig GameFailInterstitialConfig;
    lanternook::HardLevelEventConfig HardLevelEventConfig;
    lanternook::HintPopupInGameRewardedConfig HintPopupInGameRewardedConfig;
    lanternook::HintReminderConfig HintReminderConfig;
    lanternook::InLevelInterstitialConfig InLevelInterstitialConfig;
    lanternook::InGameRewardedTypeConfig InGameRewardedTypeConfig;
    lanternook::InterstitialIntervalConfig InterstitialIntervalConfig;
    lanternook::LifeConfig LifeConfig;
    lanternook::MiniGameEventConfig MiniGameEventConfig;
    lanternook::NoAdConfig NoAdConfig;
    lanternook::RedeemConfig RedeemConfig;
    lanternook::RewardConfig RewardConfig;
    lanternook::RocketConfig RocketConfig;
    std::string ServerURL;
    lanternook::SignInConfig SignInConfig;
    lanternook::StarterPackConfig StarterPackConfig;
    lanternook::SubscriptionConfig SubscriptionConfig;
    lanternook::WelcomeGiftConfig WelcomeGiftConfig;
    lanternook::ZoomTutorialConfig ZoomTutorialConfig;

    /// The cats that a level leaves out, joined by ",". By the daily level's index + 1.
    OrderedMap<std::string> DailyLevelInfoParameters;
    OrderedMap<std::string> DailyLevelMappingParameter;
    /// Seconds, by the daily level's index.
    OrderedMap<int> DailyPuzzleDurationParameters;
    /// The cats that a level leaves out, by level id, in the legendary range and before it.
    OrderedMap<std::string> LegendaryLevelInfoParameters;
    OrderedMap<std::string> LevelInfoParameters;
    OrderedMap<LegendarySectionEntryConfig> LegendarySectionParameter;
    /// By section order, from "1".
    OrderedMap<SectionEntryConfig> SectionParameters;
    lanternook::NewLevelSystemConfig NewLevelSystemConfig;
    /// By level id. A level is timed exactly when it is here.
    OrderedMap<TimerLevelEntryConfig> TimerLevelParameter;

    AdFloorLogicData InterstitialAdFloorLogicData;
    AdFloorLogicData RewardedAdFloorLogicData;
    std::vector<IncrementalAdUnitData> InterstitialIncrementalAdUnitData;
    std::vector<IncrementalAdUnitData> RewardedIncrementalAdUnitData;
    /// A device counts as strong when its score is above this.
    int LODLimitScore = 0;
};

/// A test changes them through `Global<RemoteValues>()`.
const RemoteValues& Remote();

} // namespace lanternook
