/*
 * Starts interstitials on two occasions, a cat found late in a level and a return after a long
 * enough absence, with a panel that announces the break. Finds arrive over the event bus and
 * absences through the game loop's focus signals. Both paths rely on `AdManager` for the gates,
 * and the flag for full-screen ads tells a return from an ad apart from a real absence.
 */
#include "game/monetization/ads/interstitial_breaks.h"

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/levels/events/find_events.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads/full_screen_ad_managers.h"

namespace lanternook {
namespace {

constexpr std::array PraiseColors{Color::Hex(0xc1f0fa), Color::Hex(0xbef5c7), Color::Hex(0xffae9b),
                                  Color::Hex(0xcbc5f5)};

void Praise(const Ref<Cat>& cat) {
    Random& random = Random::Shared();
    GlobalBus().Fire<CatFoundCongratulationEvent>({.targetCat = cat,
                                                   .textColor = random.Pick(PraiseColors),
                                                   .rotation = static_cast<float>(-random.Int(4, 9)),
                                                   .stringKey = "perfectKey"});
}

Routine AnnounceBreak(float seconds) {
    GlobalBus().Fire<BackgroundInterstitialLoadingPanelEvent>({true});
    co_await Seconds{seconds};
    GlobalBus().Fire<BackgroundInterstitialLoadingPanelEvent>({false});
}

} // namespace

// Starting the clock here gives a focus gain that no loss preceded something to measure from.
InterstitialBreaks::InterstitialBreaks(AdManager& ads) : _ads(ads), _awaySince(WallClock::UtcNow()) {
    GlobalBus().Subscribe<CheckInLevelInterstitialEvent>(Bind(&InterstitialBreaks::OnCatFound));
    Service<GameLoop>().focusIn.Add(Bind(&InterstitialBreaks::OnFocusGained));
    Service<GameLoop>().focusOut.Add(Bind(&InterstitialBreaks::OnFocusLost));
}

void InterstitialBreaks::OnCatFound(const CheckInLevelInterstitialEventParameters& find) {
    const InLevelInterstitialConfig& config = Remote().InLevelInterstitialConfig;
    // With an `InLevelDuration` of 120, a find at 119 seconds is too early and one at 120 is due.
    // The last cat is left out, since the level ends with it.
    const bool isDue = config.IsActive && find.gameDuration >= config.InLevelDuration && !find.isLastCat;
    // The order matters: `IsInterstitialAllowed` is false as long as there is no interstitial
    // manager, which keeps `_interstitials` from being used while null.
    if (isDue && !_isInGameInterstitialShownOnSameLevel && _ads->IsInterstitialAllowed() &&
        _interstitials->IsInterstitialReady())
        LoadingPanelActionForInGameInterstitial(find.cat).Start();
}

Routine InterstitialBreaks::LoadingPanelActionForInGameInterstitial(Ref<Cat> cat) {
    // Set before the first wait, so that another cat found during the 2.5 seconds of praise and
    // panel cannot start a second break.
    _isInGameInterstitialShownOnSameLevel = true;
    Praise(cat);
    co_await Seconds{0.5f};
    co_await AnnounceBreak(2);
    _interstitials->ShowInterstitial({});
}

void InterstitialBreaks::OnFocusLost() {
    _awaySince = WallClock::UtcNow();
}

void InterstitialBreaks::OnFocusGained() {
    const AdRemoteConfig& config = Remote().AdRemoteConfig;
    if (!_interstitials || PlayerPrefsManager::IsUserNoAd() || !config.BackgroundInterstitialIsActive)
        return;
    const DateTime now = WallClock::UtcNow();
    // Reads and clears the flag in one step, so one ad excuses one return. The clock restarts as
    // well, so the time spent in the ad is not counted as absence.
    if (std::exchange(FullScreenAdManager::FullScreenAdShown(), false)) {
        _awaySince = now;
        return;
    }
    // Only a longer absence counts: with a timer of 30, exactly 30 seconds brings no ad.
    if ((now - _awaySince).TotalSeconds() <= config.BackgroundInterstitialTimer)
        return;
    _awaySince = now;
    if (!Remote().BackgroundInterstitialLoadingPanel)
        _ads->ShowInterstitial();
    else if (_interstitials->IsInterstitialReady())
        LoadingPanelActionForBackgroundInterstitial().Start();
}

Routine InterstitialBreaks::LoadingPanelActionForBackgroundInterstitial() {
    co_await AnnounceBreak(3);
    // The gates are checked here, after the panel's three seconds, and not when the player
    // returns.
    _ads->ShowInterstitial();
}

} // namespace lanternook
