// The scripts that decide when an offer's button shows. The screen that owns a button handles its tap.

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "game/foundation/events/subscriptions.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/levels/events/interface_events.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/offers/starter_pack_logic_manager.h"
#include "game/monetization/offers/subscription_logic_manager.h"
#include "game/monetization/purchases/iap_manager.h"

namespace lanternook {
namespace {

/// Looks at its offer when it is made and after every level, and goes once the offer is bought.
class OfferButton : public Component {
protected:
    // Each button answers this for its own offer; CheckStatus turns the answer into showing or
    // hiding.
    virtual bool IsOffered() const = 0;
    virtual bool Sells(IAPProduct product) const = 0;
    // Called again after each level, so a button that was hidden can come back when its offer
    // becomes available.
    virtual void CheckStatus() { SetActive(IsOffered()); }

    void Describe(Fields& fields) override { fields("isEndgameButton", _isEndgameButton); }

    // An override has to call this first, as NoAdButtonScript does, to keep the purchase and level
    // subscriptions and the first check.
    void OnCreate() override {
        _subscriptions.Add<IAPCompletedEvent>(Bind([this](const IAPCompletedEventParameters& purchase) {
            // Hides the button straight away when its product is bought, without waiting for the
            // next level's check.
            if (Sells(purchase.product.productEnum))
                SetActive(false);
        }));
        _subscriptions.Add<LevelFinishAnimationEndEvent>(Bind(&OfferButton::CheckStatus));
        // Sets the first state, as no event may come for a while. The call is virtual, so a
        // derived class's own check runs.
        CheckStatus();
    }

    void OnDestroy() override { _subscriptions.Clear(); }

    /// On the level's end, not the home screen.
    bool _isEndgameButton = false;
    // Holds the subscriptions of the derived classes as well, so the one Clear in OnDestroy ends
    // them all.
    Subscriptions _subscriptions;
};

class NoAdButtonScript final : public OfferButton {
    bool IsOffered() const override {
        const NoAdConfig& config = Remote().NoAdConfig;
        return IAPManager::IsStoreReady() && Service<AdManager>().UserEligibleToNoAds() && config.EndgameButtonActive &&
               config.MenuButtonActive;
    }

    bool Sells(IAPProduct product) const override { return product == IAPProduct::NOAD; }

    // Only the button on the level's end follows interstitials and the popup; the one on the home
    // screen keeps to the base checks.
    void OnCreate() override {
        OfferButton::OnCreate();
        if (!_isEndgameButton)
            return;
        _subscriptions.Add<InterstitialDisplayedEvent>(Bind(&NoAdButtonScript::OnInterstitialDisplayed));
        // Brings the button back after OnInterstitialDisplayed has hidden it, if the offer still
        // stands.
        _subscriptions.Add<NoAdPopupOpenedEvent>(Bind(&NoAdButtonScript::CheckStatus));
    }

    // The popup is about to open by itself.
    void OnInterstitialDisplayed(const InterstitialDisplayedEventParameters& shown) {
        // Only the first interstitial counts, and only when the forced popup is switched on. On
        // the second the button stays as it is.
        if (shown.interstitialCount == 1 && Remote().NoAdConfig.ForcedPopupActive)
            SetActive(false);
    }
};

// Adds a countdown to the base button, and asks for the menu's or the level end's own switch
// depending on where it stands.
class StarterPackButtonScript final : public OfferButton {
    bool IsOffered() const override {
        return _isEndgameButton ? StarterPackLogicManager::IsStarterPackEndGameButtonAvailable()
                                : StarterPackLogicManager::IsStarterPackMenuButtonAvailable();
    }

    bool Sells(IAPProduct product) const override { return product == IAPProduct::STARTER_PACK; }

    void CheckStatus() override {
        OfferButton::CheckStatus();
        // The part below the button appears only when the remote settings ask for a timer.
        _bottomObject->SetActive(StarterPackLogicManager::IsEndDateTimerActive());
    }

    void Describe(Fields& fields) override {
        OfferButton::Describe(fields);
        fields("bottomObject", _bottomObject);
        fields("timerText", _timerText);
    }

    // Refreshes the countdown about once a second, not every frame. _updateTime starts at 0, so
    // the first update writes the text at once; one at 12.3 seconds puts the next at 13.3.
    void OnUpdate() override {
        if (Time::Elapsed() < _updateTime || !StarterPackLogicManager::IsEndDateTimerActive())
            return;
        _updateTime = Time::Elapsed() + 1;
        // True already at one second left, so the button goes before the text would reach zero.
        if (StarterPackLogicManager::IsCountdownOver())
            SetActive(false);
        else
            _timerText->ToCounterFormatWithTag(StarterPackLogicManager::GetRemainingTime());
    }

    Ref<Node> _bottomObject;
    Ref<ZorlaTMPText> _timerText;
    double _updateTime = 0;
};

// Sells under two products, so buying either the plain subscription or the trial hides it.
class SubscriptionButtonScript final : public OfferButton {
    bool IsOffered() const override { return SubscriptionLogicManager::IsSubscriptionAvailable(); }
    bool Sells(IAPProduct product) const override {
        return product == IAPProduct::SUBS || product == IAPProduct::SUBS_TRIAL;
    }
};

const ComponentTypes<NoAdButtonScript, StarterPackButtonScript, SubscriptionButtonScript> Types;

} // namespace
} // namespace lanternook
