// The steps of the level end's popup chain that are no more than a condition and a popup.

#include "engine/scene/fields.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/level_flow/new_levels_popups.h"
#include "game/home/level_flow/rate_us_popup.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rocket/rocket_introduction_popup.h"
#include "game/home/rocket/rocket_manager.h"
#include "game/home/welcome_gift/welcome_gift_manager.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/levels/events/level_events.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/offers/no_ads_popup.h"
#include "game/monetization/offers/starter_pack_logic_manager.h"
#include "game/monetization/offers/starter_pack_popup.h"
#include "game/monetization/purchases/iap_manager.h"

namespace lanternook {
namespace {

// Has no condition of its own. Offer is handed `next` and so takes over the duty of keeping the
// chain going.
class LevelEndWelcomeGift final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        WelcomeGiftManager::Offer(Menu().PopupHolder(), Panel().levelEndNextButtonRectTransform, next);
    }
};

class LevelEndStarterPack final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        if (!StarterPackLogicManager::IsStarterPackPopupShownAvailable())
            return next();
        // Both records are written before the popup opens, so they do not depend on how or when it
        // is closed. The button's handler goes straight to Open and leaves them alone.
        PlayerPrefsManager::IncreaseStarterPackPopupShownCount();
        PlayerPrefsManager::SetStarterPackPopupFirstShownLevel(PlayerPrefsManager::GetLevel());
        Open(next);
    }

    // Serves both the chain and the button. The chain passes `next`, so closing the popup leads to
    // the following step; the button passes nullptr, so closing it does not move the chain.
    void Open(const Action& onClosed) {
        StarterPackPopupProperties properties;
        properties.rewardInfoList = StarterPackLogicManager::GetStarterPackRewards();
        properties.rewardAnimationTargetTransform = Panel().levelEndNextButtonRectTransform;
        properties.closeAction = onClosed;
        Menu().OpenPopup<StarterPackPopup>(std::move(properties));
    }

    void Describe(Fields& fields) override {
        fields.Handle("OnStarterPackButtonClicked", Bind([this] { Open(nullptr); }));
    }
};

class LevelEndNewLevels final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        // Takes the news and clears it in one go, so that it is announced at one level end and not
        // again at the next. The reset flag may have been set by
        // LevelEndPanel::SectionChangeAnimation earlier in the same level end.
        const SectionManager::NewLevelsNews news = std::exchange(SectionManager::News(), {});
        if (!news.isLevelCountUpdated && !news.isResetedToNewLevels)
            return next();
        // A new level count wins over a reset: with both flags set the type is LEGENDARY, with the
        // reset alone it is NONE. The popup does not get `next`, so the chain ends here once it
        // opens.
        Menu().OpenPopup<NewLevelsPopup>(
            {.newlevelspopuptype = news.isLevelCountUpdated ? NEWLEVELSPOPUPTYPE::LEGENDARY : NEWLEVELSPOPUPTYPE::NONE,
             .newLevelsAction = Panel().Bind(&LevelEndPanel::SetCatHolderForNewLevels),
             .legendaryLevelsAction = Panel().Bind(&LevelEndPanel::OnNextLevelButtonClicked)});
    }

    void OnNewLevelsButtonClicked() {
        // The event is fired on confirmation, not on the click. LevelEndListener passes it on to
        // the panel's SetCatHolderForNewLevels.
        Menu().OpenPopup<NewLevelsSurePopup>({.confirmAction = [] { GlobalBus().Fire<ResetToNewLevelsEvent>({}); }});
    }

    void Describe(Fields& fields) override {
        fields.Handle("OnNewLevelsButtonClicked", Bind(&LevelEndNewLevels::OnNewLevelsButtonClicked));
    }
};

class LevelEndRocketIntroduction final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        if (!RocketManager::IsRocketIntroductionAvailable())
            return next();
        // Given with the flag that marks it shown: a popup left open has no end, and a game stopped meanwhile would
        // never offer it again. The popup only shows the gift.
        RewardController::RewardIncreaseSystem(RocketManager::IntroductionGift(), RewardResource::ROCKET_INTRODUCTION);
        // The popup is not given `next`, so no later step is offered at a level end that shows the
        // introduction.
        Menu().OpenPopup<RocketIntroductionPopup>(
            {.rocketClaimAnimTargetRect = Panel().levelEndNextButtonRectTransform});
    }
};

/// Opens by itself only after the very first interstitial of an installation.
class LevelEndNoAds final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        // A reference, so that the reset below changes the panel's own count. A count of 1 opens
        // the popup and becomes 0; a later level end without a new interstitial finds 0 and moves
        // on, and so does one that finds 2.
        int& interstitials = Panel().interstitialDisplayedCount;
        if (interstitials != 1 || !Remote().NoAdConfig.ForcedPopupActive || !IAPManager::IsStoreReady())
            return next();
        GlobalBus().Fire<NoAdPopupOpenedEvent>({});
        Menu().OpenPopup<NoAdsPopup>({.closeAction = next});
        interstitials = 0;
    }

    void Describe(Fields& fields) override {
        fields.Handle("OnNoAdsButtonClicked", Bind([this] { Menu().OpenPopup<NoAdsPopup>({}); }));
    }
};

class LevelEndRateUs final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        if (!RateUsReviewManager::IsPopupShownAvailable())
            return next();
        // Counted on opening, whatever the player then answers.
        PlayerPrefsManager::IncreaseRateUsPopupShownCount();
        Menu().OpenPopup<RateUsPopup>({.closeAction = next});
    }
};

class LevelEndAllLevelsFinished final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        // The stored level is the next one to play, so with 500 levels in total it stands at 501
        // once the last is won. A legendary section just behind the player rules this step out.
        const bool wasLastNormalLevel = PlayerPrefsManager::GetNormalLevel() == SectionManager::TotalLevel() + 1 &&
                                        !SectionManager::PreviousSection()->isLegendary;
        if (!wasLastNormalLevel || SectionManager::IsNewLevelLogicEnable())
            return next();
        // Another popup that ends the chain: its way on is the play action, the same handler that
        // the panel's own button uses.
        Menu().OpenPopup<AllLevelsFinishedPopup>(
            {.playAction = Panel().Bind(&LevelEndPanel::OnNextLevelButtonClicked)});
    }
};

// The classes above sit in an unnamed namespace and cannot be named from other source files, so a
// new step written here has to be listed here as well.
const ComponentTypes<LevelEndWelcomeGift, LevelEndStarterPack, LevelEndNewLevels, LevelEndRocketIntroduction,
                     LevelEndNoAds, LevelEndRateUs, LevelEndAllLevelsFinished>
    Types;

} // namespace
} // namespace lanternook
