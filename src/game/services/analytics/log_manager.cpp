/*
 * Connects the game's event bus to the analytics code. Each subscribed event leads to a function
 * that picks its parameters and sends them through the registered ILogger, with level results and
 * ad revenue handed to other report functions. Apart from the bus, it asks the attribution service
 * once for the campaign behind the install, keeps the answer in the prefs, and passes on errors
 * that the game survived.
 */
#include "game/services/analytics/log_manager.h"

#include "device/attribution.h"
#include "device/backend.h"
#include "device/settings.h"
#include "engine/core/console.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/popups/popup_events.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/share_manager.h"
#include "game/foundation/util/to_text.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/reward_events.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/services/account/account_events.h"
#include "game/services/analytics/level_reports.h"
#include "game/services/analytics/log_parameters.h"
#include "game/services/analytics/revenue_reports.h"
#include "game/services/backend/adjust_manager.h"
#include "game/services/backend/firebase_manager.h"
#include "game/services/settings/settings_events.h"

namespace lanternook {
namespace {

// Looks the service up at every call and keeps no reference, so it must be registered before the
// first event arrives.
ILogger& Sink() {
    return Service<ILogger>();
}

// Shared by earning and spending. A change of 0 is dropped, so an empty reward leaves no event.
// The parameter "amount" carries the balance, and the change itself goes under "change".
void LogCurrencyChange(RewardType type, int change, int balance, const std::string& source) {
    if (change == 0)
        return;
    Sink().LogEvent(
        "currency_changed",
        {{"type", ToText(type)}, {"change", ToText(change)}, {"amount", ToText(balance)}, {"source", source}});
}

// The balance is read from RewardController while the event is handled, so it is only the new
// balance if the sender has already added the reward.
void OnCurrencyEarned(const CurrencyEarnedEventParameters& earned) {
    LogCurrencyChange(earned.rewardType, earned.amount, RewardController::GetCurrencyCount(earned.rewardType),
                      ToText(earned.source));
}

void OnCurrencyUsed(const CurrencyUsedEventParameters& used) {
    LogCurrencyChange(used.rewardType, used.amount,
                      used.balance.value_or(RewardController::GetCurrencyCount(used.rewardType)),
                      ToText(used.gameType));
}

// Every popup arrives here, but only the collection popup is reported.
void OnPopupOpened(const PopupOpenedEventParameters& popup) {
    if (popup.popupType == PopupType::CollectionPopup)
        Sink().LogEvent("collection_popup_opened");
}

void OnNativeShared(const NativeShareEventParameters& share) {
    Sink().LogEvent("cat_shared", {{"catID", share.sharedContent.textureFileName},
                                   {"catSectionID", ToText(share.sharedContent.catID)},
                                   {"platform", share.platform}});
}

void OnSignIn(const SignInEventParameters& player) {
    Sink().LogEvent("user_signin", {{"id", player.id}, {"platform", player.platform}});
}

// Progress is read from the prefs at this moment, so whoever clears them has to do it after this
// event was handled.
void OnDeleteAccountSuccess() {
    Sink().LogEvent("delete_account", {{"normal_level", ToText(PlayerPrefsManager::GetNormalLevel())},
                                       {"legendary_level", ToText(PlayerPrefsManager::GetLegendaryLevel())},
                                       {"is_playing_legendary", ToText(PlayerPrefsManager::IsPlayingLegendary())}});
}

void OnRewardedVideoInterstitialConversion() {
    Sink().LogEvent("rewarded_video_interstitial_conversion");
}

void OnLanguageChanged(const LanguageChangedEventParameters& change) {
    Sink().LogEvent("language_changed", {{"old_language", change.oldLanguage}, {"new_langauge", change.newLanguage}});
}

// The handlers are free or static functions, so no object has to be kept alive for them. A new
// report needs its line here to be called at all.
void SubscribeToEvents() {
    EventBus& bus = GlobalBus();
    bus.Subscribe<LevelCompleteEvent>(&LevelReports::OnLevelCompleted);
    bus.Subscribe<DailyLevelCompleteEvent>(&LevelReports::OnDailyLevelCompleted);
    bus.Subscribe<LevelFailedEvent>(&LevelReports::OnLevelFailed);
    bus.Subscribe<DailyLevelFailedEvent>(&LevelReports::OnDailyLevelFailed);
    bus.Subscribe<OnAdRevenueEvent>(&ReportAdRevenue);
    bus.Subscribe<CurrencyEarnedEvent>(&OnCurrencyEarned);
    bus.Subscribe<CurrencyUsedEvent>(&OnCurrencyUsed);
    bus.Subscribe<PopupOpenedEvent>(&OnPopupOpened);
    bus.Subscribe<NativeShareEvent>(&OnNativeShared);
    bus.Subscribe<SignInEvent>(&OnSignIn);
    bus.Subscribe<DeleteAccountSuccessEvent>(&OnDeleteAccountSuccess);
    bus.Subscribe<LevelCreatedEvent>(&LevelReports::OnLevelCreated);
    bus.Subscribe<RewardedVideoInterstitialConversionEvent>(&OnRewardedVideoInterstitialConversion);
    bus.Subscribe<LanguageChangedEvent>(&OnLanguageChanged);
}

} // namespace

void LogManager::Initialize() {
    SubscribeToEvents();
    // Hands over functions and not values, because the level and the backend's readiness change
    // during the run and are to be asked for when needed.
    HalvoAnalytics::Initialize(
        {.GetLevel = &PlayerPrefsManager::GetLevel,
         .GetFirebaseInitialized = &FirebaseManager::IsFirebaseInitialized,
         .GetAdjustEventToken = [](const std::string& name) { return Settings::Get().AttributionToken(name); }});
}

void LogManager::AdjustCampaignEventToFirebase() {
    // The stored flag is tested first, so once the campaign was sent neither the service nor the
    // network is asked. An attribution service that is not ready just means no request this time.
    if (!PlayerPrefsManager::IsAdjustCampaignEventSend() && Service<AdjustManager>().IsAdjustInitialized())
        Device::Attribution().RequestAttribution(&LogManager::OnAttribution);
}

void LogManager::OnAttribution(const std::optional<AttributionInfo>& attribution) {
    // The backend check matters here because the logger may drop events until it is ready. Without
    // it the flag below would be set for an event that was never sent.
    if (!attribution || attribution->campaign.empty() || !FirebaseManager::IsFirebaseInitialized())
        return;
    // From here on AdjustCampaignEventToFirebase makes no further request.
    PlayerPrefsManager::SetAdjustCampaignEventStatus(1);
    PlayerPrefsManager::SetAdjustCampaignName(attribution->campaign);

    LogParameters parameters;
    AddOption(parameters, "network", attribution->network);
    // A campaign name longer than 90 units is split over several keys. One of 200 plain letters
    // goes out as campaign1, campaign91 and campaign181.
    AddOption(parameters, "campaign", attribution->campaign);
    AddOption(parameters, "ad_group", attribution->adGroup);
    AddOption(parameters, "creative", attribution->creative);
    Sink().LogEvent("adjust_campaign_response", parameters);
}

// Both the console and the crash report get only the text of what(), without the exception's type.
void LogManager::LogException(const std::exception& exception) {
    Console::Write(Console::Severity::Exception, exception.what());
    Device::Crashes().ReportNonFatal(exception.what());
}

} // namespace lanternook
