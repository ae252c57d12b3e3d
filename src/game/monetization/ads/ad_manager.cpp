/*
 * Decides when ads may run and hands each permitted request to the manager of banners,
 * interstitials or rewarded videos. The constructor starts the SDK and subscribes to the game's
 * events; the managers are made later, when the SDK's start or a completed level finds the player
 * far enough, so each may still be null when it is asked for. Interstitials pass through nested
 * gates: the level-end pace, then the first level, then the no-ads status and the ten-second
 * pause. Rewarded videos skip those gates, and the earnings of the three formats meet in one
 * stored total.
 */
#include "game/monetization/ads/ad_manager.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/foundation/startup/lod_manager.h"
#include "game/levels/events/level_events.h"
#include "game/levels/model/level_info.h"
#include "game/levels/sections/section_manager.h"
#include "game/minigame/mini_game_events.h"
#include "game/monetization/ads/ad_consent.h"
#include "game/monetization/ads/full_screen_ad_managers.h"
#include "game/monetization/ads/interstitial_breaks.h"
#include "game/monetization/ads/interstitial_interval_manager.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"
#include "game/monetization/ads_sdk/halvo_ads.h"
#include "game/monetization/banner/banner_area_object.h"
#include "game/monetization/banner/banner_events.h"
#include "game/monetization/banner/banner_manager.h"

namespace lanternook {
namespace {

constexpr int FirstLevelWithAds = 2;

int Level() {
    return PlayerPrefsManager::GetLevel();
}

int InterstitialFirstLevel() {
    return Remote().AdRemoteConfig.InterstitialFirstLevel;
}

void SetAdMuteStatus() {
    try {
        HalvoAds::SetMuted(!Remote().AdSoundActive);
    } catch (const std::exception&) {
        // A throw while the setting is read or applied leaves the ads with their sound on.
        HalvoAds::SetMuted(false);
    }
}

// A score equal to the limit still counts as weak: with a limit of 3, devices scoring 3 or less
// get the single logic whatever the configuration chose, and a score of 4 gets the configured one.
void SetFloorLogic(AdType type, const AdFloorLogicData& data) {
    constexpr int WeakDeviceRetryCount = 1000;
    // A weak device keeps just one ad of each format in memory.
    if (LODManager::LodScore() <= data.LodLimit && DefineSymbolUtility::IsAndroid())
        HalvoAds::SetRemoteValues(type, AdFloorLogicType::Single, data.IncrementalStartFloor, WeakDeviceRetryCount);
    else
        HalvoAds::SetRemoteValues(type, static_cast<AdFloorLogicType>(data.AdFloorLogicType),
                                  data.IncrementalStartFloor, data.RetryCount);
}

// Needs the ad units that `HalvoAds::InitializeSdk` creates, which is why the constructor
// subscribes this only after that call.
void OnRemoteConfigFetchCompleted() {
    const RemoteValues& remote = Remote();
    SetAdMuteStatus();
    SetFloorLogic(AdType::Interstitial, remote.InterstitialAdFloorLogicData);
    SetFloorLogic(AdType::Rewarded, remote.RewardedAdFloorLogicData);
    HalvoAds::SetRemoteAdUnits(remote.InterstitialIncrementalAdUnitData, remote.RewardedIncrementalAdUnitData);
    // Must follow the floor logic above, because the unit is ignored unless the interstitials'
    // logic is already `Multiple`. Loading starts at the first level itself, one level before
    // interstitials may show: with a first level of 5 it loads at 5 and shows from 6.
    HalvoAds::SetRemoteHighFloorAdUnit(remote.HighFloorInterAdUnitId, AdType::Interstitial,
                                       Level() >= InterstitialFirstLevel());
}

} // namespace

AdManager::AdManager(Ref<BannerAreaObject> bannerAreaObject) : _bannerAreaObject(std::move(bannerAreaObject)) {
    // Comes before the SDK starts, so that a consent settled in an earlier run is known from the
    // outset.
    AdConsent::Recall();
    Device::Ads().SetOption("disable_all_logs", "true");
    HalvoAds::InitializeSdk(Bind(&AdManager::OnSdkInitialized));

    EventBus& bus = GlobalBus();
    _bannerAreaObject->InitBannerArea(bus);
    bus.Subscribe<LevelCreatedEvent>(Bind(&AdManager::OnLevelCreate));
    bus.Subscribe<MiniGameCreatedEvent>(Bind(&AdManager::ShowBanner));
    bus.Subscribe<LevelCompleteEvent>(Bind(&AdManager::InitializeAdFormats));
    bus.Subscribe<DailyLevelCompleteEvent>(Bind(&AdManager::InitializeAdFormats));
    bus.Subscribe<OnLevelEndInterstitialCheck>(Bind(&AdManager::OnLevelEnd));
    bus.Subscribe<RemoteConfigFetchCompleteEvent>(&OnRemoteConfigFetchCompleted);
    bus.Subscribe<ScreenOrientationChangedEvent>(Bind(&AdManager::OnScreenOrientationChanged));
    _breaks = New<InterstitialBreaks>(*this);
}

bool AdManager::IsInitialized() {
    return AdConsent::IsSettled();
}

bool AdManager::IsUserAvailableForBannerAd() {
    return Level() >= Remote().AdRemoteConfig.BannerFirstLevel && !PlayerPrefsManager::IsUserNoAd();
}

// Asks whether the player has met ads yet, so the earlier of the two first levels counts. With
// banners from 3 and interstitials from 5, the answer turns true at level 4.
bool AdManager::UserEligibleToNoAds() const {
    return !PlayerPrefsManager::IsUserNoAd() &&
           Level() > std::min(Remote().AdRemoteConfig.BannerFirstLevel, InterstitialFirstLevel());
}

// Runs when the SDK starts and again after each completed level, so it must be harmless to repeat:
// a format that exists is left alone. `_breaks` has to exist by the time an interstitial manager
// is made.
void AdManager::InitializeAdFormats() {
    if (Level() < FirstLevelWithAds)
        return;
    // One test serves for both, because the banner and interstitial managers are made together. A
    // player without ads gets neither, but still gets rewarded videos.
    if (!_interstitialManager && !PlayerPrefsManager::IsUserNoAd()) {
        _bannerManager = std::make_shared<BannerManager>();
        _interstitialManager = New<InterstitialManager>();
        _breaks->SetInterstitialManager(_interstitialManager);
    }
    if (!_rewardedVideoManager)
        _rewardedVideoManager = New<RewardedVideoManager>();
}

void AdManager::OnSdkInitialized(const AdStartInfo& start) {
    // Has to come first: the interstitial manager it makes is what loads the first ad, and consent
    // is asked for only once everything is listening.
    InitializeAdFormats();
    HalvoAds::InterstitialCallbacks().OnAdRevenuePaidEvent.Add(Bind(&AdManager::OnAdRevenuePaid));
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Banner})
        Device::Ads().Events(format).revenuePaid.Add(Bind(&AdManager::OnAdRevenuePaid));
    AdConsent::Ask(start);
}

// Converts to hundredths before adding: a revenue of 0.012 raises the total by 1.2. Zero or
// negative revenue is dropped without an event. Until a level has been created there is no
// `_levelInfo`, and the saved level stands in for it.
void AdManager::OnAdRevenuePaid(const std::string&, const AdInfo& ad) {
    if (ad.revenue <= 0)
        return;
    const float total = PlayerPrefsManager::GetAdTotalRevenue() + static_cast<float>(ad.revenue) * 100;
    PlayerPrefsManager::SetAdTotalRevenue(total);
    GlobalBus().Fire<OnAdRevenueEvent>(
        {.levelOrder = _levelInfo ? _levelInfo->levelOrder : Level(),
         .levelId = _levelInfo ? _levelInfo->levelId : SectionManager::GetLevelId(Level()),
         .adInfo = ad,
         .totalRevenue = total,
         .rewardVideoSourceType = _lastRewardedVideoSource});
}

void AdManager::OnLevelCreate(const LevelCreatedEventParameters& level) {
    _breaks->OnLevelCreated();
    _levelInfo = level.levelInfo;
    // An ad shown before the level must not use up the flag, or the next real return from the
    // background would be taken for the end of that ad.
    if (_interstitialManager && !PlayerPrefsManager::IsUserNoAd())
        FullScreenAdManager::FullScreenAdShown() = false;
    ShowBanner();
}

// The source is recorded through `setSource`, which runs only if an ad is ready, so a refused
// request leaves the previous source in place. Before the rewarded manager exists the call ends
// silently, without even the fail event.
void AdManager::ShowRewardedVideo(const Action& onReward, RewardVideoSourceType source) {
    if (!_rewardedVideoManager)
        return;
    const Action setSource = Bind([this, source] { SetLastRewardedVideoSourceType(source); });
    const bool isShown = Remote().RewardedInterstitialConversion && DoesInterstitialPayMore()
                             ? _interstitialManager->ShowInterstitialInsteadOfRewardedVideo(onReward, setSource)
                             : _rewardedVideoManager->ShowRewardedVideo(onReward, setSource);
    if (!isShown)
        GlobalBus().Fire<RewardedVideoFailEvent>({"noConnectionToastMessageKey"});
}

bool AdManager::DoesInterstitialPayMore() const {
    return _interstitialManager && _interstitialManager->AdRevenue() > _rewardedVideoManager->AdRevenue() &&
           _interstitialManager->IsInterstitialReady();
}

bool AdManager::IsRewardedVideoReady() const {
    return _rewardedVideoManager && _rewardedVideoManager->IsRewardedVideoReady();
}

bool AdManager::IsInterstitialReady() const {
    return _interstitialManager && _interstitialManager->IsInterstitialReady();
}

bool AdManager::IsInterstitialAllowedAtAnyLevel() const {
    return _interstitialManager && !PlayerPrefsManager::IsUserNoAd() &&
           InterstitialIntervalManager::IsAvailableForAllInterstitial();
}

bool AdManager::IsInterstitialAllowed() const {
    return IsInterstitialAllowedAtAnyLevel() && Level() > InterstitialFirstLevel();
}

void AdManager::ShowInterstitial(const Action& onClose) {
    if (IsInterstitialAllowed())
        _interstitialManager->ShowInterstitial(onClose);
}

void AdManager::ShowInterstitialAtAnyLevel(const Action& onClose) {
    if (IsInterstitialAllowedAtAnyLevel())
        _interstitialManager->ShowInterstitial(onClose);
}

// The level-end timer restarts in the close action, so a request refused by the later gates, or
// one that finds no ad, leaves it running and the next level end can try again.
void AdManager::ShowPacedInterstitial() {
    if (InterstitialIntervalManager::IsAvailableForLevelEndInterstitial(InterstitialFirstLevel()))
        ShowInterstitial(&InterstitialIntervalManager::ResetLevelEndInterstitialTimer);
}

// A daily level that is not paced still has to pass the first level and the ten-second pause.
void AdManager::OnLevelEnd(const OnLevelEndInterstitialCheckParameters& level) {
    if (level.isNormalGame || Remote().DailyGameInterInterval)
        ShowPacedInterstitial();
    else
        ShowInterstitial();
}

// The strip is laid out for the banner before the banner is shown, and listeners hear of it last,
// when the area is already open.
void AdManager::ShowBanner() {
    if (!_bannerManager || !IsUserAvailableForBannerAd()) {
        HideBanner();
        return;
    }
    Node& strip = _bannerAreaObject->SetBannerAreaRectTransform(_bannerManager.get());
    _bannerManager->ShowBanner();
    _bannerAreaObject->OpenBannerArea();
    GlobalBus().Fire<BannerShownEvent>({strip});
}

// Works without a banner manager too: the area still falls back to the safe area and listeners are
// still told.
void AdManager::HideBanner() {
    if (_bannerManager)
        _bannerManager->HideBanner();
    _bannerAreaObject->OpenBannerAreaAsSafeArea();
    GlobalBus().Fire<BannerHideEvent>();
}

void AdManager::ShowBannerInMenu() {
    if (Remote().BannerEnableInMenu)
        ShowBanner();
    else
        HideBanner();
}

void AdManager::DestroyBanner() {
    if (_bannerManager)
        _bannerManager->DestroyBanner();
}

BannerAreaObject& AdManager::GetBannerArea() const {
    return *_bannerAreaObject;
}

// The strip has to be laid out again for the new orientation even when the player gets no banner;
// a null banner then stands for that case.
void AdManager::OnScreenOrientationChanged() {
    const BannerManager* const banner = IsUserAvailableForBannerAd() ? _bannerManager.get() : nullptr;
    GlobalBus().Fire<BannerShownEvent>({_bannerAreaObject->SetBannerAreaRectTransform(banner)});
}

} // namespace lanternook
