/*
 * Settles whether the player has been asked for consent to ads, and stops game time while the form
 * is up. `Ask` finishes at once or starts `WaitCmpCompleted`, which waits for the form's callback
 * to raise a flag, stores that the form was shown, and then finishes. `Recall` answers from the
 * stored prefs alone.
 */
#include "game/monetization/ads/ad_consent.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/monetization/ads_sdk/halvo_coroutine_helper.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/services/backend/adjust_manager.h"

namespace lanternook {
namespace {

struct ConsentState {
    bool isSettled = false;
    bool isFormCompleted = false;
};

void Log(std::string_view message) {
    HalvoLog::Log(message, "Sdk");
}

void ShowATTAndFinishInitialization() {
    Log("ShowATTAndFinishInitialization");
    Global<ConsentState>().isSettled = true;
    Log("AdManager initialized on Android");
    Service<AdjustManager>().SetUserConsent(Device::Ads().HasUserConsent());
    // Undoes the stop made in `Ask`. On the path without a form, time was not stopped there and is
    // simply set to 1.
    Time::SetScale(1);
}

Routine WaitCmpCompleted() {
    co_await Until([] { return Global<ConsentState>().isFormCompleted; });
    Log("WaitCmpCompleted 1");
    PlayerPrefsManager::SetGDPRStatus(1);
    Log("WaitCmpCompleted 2");
    ShowATTAndFinishInitialization();
    Log("WaitCmpCompleted 3");
}

} // namespace

void AdConsent::Recall() {
    // Outside a consent country this holds at once; inside one, only if the form was completed
    // before.
    Global<ConsentState>().isSettled = !PlayerPrefsManager::IsGdprCountry() || PlayerPrefsManager::IsGdprShown();
}

void AdConsent::Ask(const AdStartInfo& start) {
    PlayerPrefsManager::SetGDPRCountry(start.isConsentRequired ? 1 : 0);
    Log("HalvoAds.OnSdkInitializedEvent");
    if (!start.isConsentRequired || PlayerPrefsManager::IsGdprShown()) {
        ShowATTAndFinishInitialization();
        return;
    }
    Log("Requesting the consent form for an existing user");
    // The routine carries everything that follows the form; the callback below only raises the
    // flag it waits for.
    HalvoCoroutineHelper::StartCoroutine(WaitCmpCompleted());
    // Whatever runs on scaled time stands still until `ShowATTAndFinishInitialization` sets the
    // scale back.
    Time::SetScale(0);
    Device::Ads().ShowConsentForm([] {
        Log("The consent form has called back");
        Global<ConsentState>().isFormCompleted = true;
    });
}

bool AdConsent::IsSettled() {
    return Global<ConsentState>().isSettled;
}

} // namespace lanternook
