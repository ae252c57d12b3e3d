// The weekly event's place on the home screen and at a level's end.

#include "game/collection_event/collection/collection_menu_feature.h"
#include "game/collection_event/hard_level_event/button/hard_level_event_button.h"
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/collection_event/hard_level_event/popups/event_track.h"
#include "game/collection_event/hard_level_event/popups/hard_level_event_popup.h"
#include "game/foundation/events/announce.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/cat_holder/cat_collection_flight.h"
#include "game/home/menu/home_screen.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/level_end/level_end_tutorial.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/modules/game_module_initializer.h"

namespace lanternook {
namespace {

using Event = HardLevelEventManager;
using Prefs = PlayerPrefsManager;

// The weekly reset clears the introduced flag, so this turns true again with each new week and
// stays so until the popup or the tutorial sets the flag.
bool IsIntroductionDue() {
    return Event::IsHardLevelEventEnable() && !Event::IsHardLevelEventIntroduced();
}

/// What both screens do with the button they share a node with: a tap on it, or the end of a gain while it is in
/// sight, opens the popup.
template <class Feature>
class EventFeature : public Feature {
public:
    void Describe(Fields& fields) override {
        Feature::Describe(fields);
        // The bound method is virtual, so a tap at a level's end reaches that screen's own
        // version. `this->` is needed because the base is a template parameter, whose members are
        // not found by plain name.
        fields.Handle("OnHardLevelEventButtonClicked", this->Bind(&EventFeature::OpenHardLevelEventPopup));
    }

protected:
    // The button must sit on the same node as the feature. The word `template` tells the compiler
    // that `<` opens a type argument here, since the node's type depends on Feature.
    HardLevelEventButton& Button() const { return this->GetNode().template GetComponent<HardLevelEventButton>(); }

    virtual void OpenHardLevelEventPopup() {
        // Any opening counts as the introduction, a tap included, so the popup is not offered
        // again in the same week.
        Prefs::SetHardLevelEventIntroductionPopup(1);
        // The popup gets its ways back to this screen as three actions: start a level, bring the
        // button up to date, and send a won cat to the collection. The middle one goes through
        // Initialize, so it may also turn the week over.
        this->Menu().template OpenPopup<HardLevelEventPopup>(
            {.playAction = this->Bind(&EventFeature::Play),
             .hardLevelEventButtonAction = Button().Bind(&HardLevelEventButton::Initialize),
             .collectionCatMovementAnimationAction = this->Bind(&EventFeature::FlyCatToCollection)});
    }

private:
    virtual void Play() = 0;
    virtual void FlyCatToCollection() = 0;

    void OnEnable() override {
        // Subscribed only while enabled, because the event carries no sender: a feature that is
        // out of sight would otherwise open its popup for a gain shown on another screen.
        _subscriptions.Add<HardLevelEventButtonItemAnimationFinished>(
            this->Bind(&EventFeature::OpenHardLevelEventPopup));
    }
    void OnDisable() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

} // namespace

/// Introduces each week's event on the home screen, once the player has met the event at a level's end.
class HardLevelEventMenuFeature final : public EventFeature<MenuFeature> {
public:
    void Refresh(MenuOpening) override { Button().Initialize(); }

    // A gain that is still to be played opens the event's popup when it lands, so the usual chain
    // gives way and the two do not compete.
    bool ReplacesPopupChain() const override {
        return Event::IsHardLevelEventEnable() && Event::IsHardLevelEventProgressChanged();
    }

    // Either opens the popup or calls `next`, not both: the chain goes on only when `next` runs.
    // Without the tutorial the home screen passes, since the first meeting belongs to a level's
    // end.
    void OfferPopup(const Action& next) override {
        if (IsIntroductionDue() && Event::IsHardLevelEventTutorialDone())
            OpenHardLevelEventPopup();
        else
            next();
    }

    void Describe(Fields& fields) override {
        EventFeature::Describe(fields);
        fields("collection", _collection);
    }

private:
    void Play() override {
        // Loading and starting are separate steps: StartLevel is handed over as a callback and
        // does not run in this call.
        Menu().LoadLevel("HardLevelPlayButtonClicked", &AddressableLevelManager::LevelLoadOperationForHardLevelEvent,
                         Bind(&HardLevelEventMenuFeature::StartLevel));
    }

    void StartLevel() {
        // Records where the level was started from. The level-end version stores "game" in the
        // same place.
        Prefs::SetHardLevelEventStartLocation("menu");
        Menu().ShowGame().InitializeHardLevelEventGameModules();
    }

    void FlyCatToCollection() override {
        New<CatClaimCollectionMovementAnimation>(Menu().Home().CatHolder(), EpicCatSprite(), _collection->GetNode(),
                                                 *_collection->collectionButtonParticle)
            ->Play();
        // Called straight after the flight is started, without waiting for the cat to land.
        _collection->SetCollectionButtonIndicator();
    }

    Ref<CollectionMenuFeature> _collection;
};

/// Points the event out the first time that it runs, and introduces each later week with the popup.
class LevelEndHardLevelEvent final : public EventFeature<LevelEndFeature> {
public:
    void Refresh(LevelEndKind) override { Button().Initialize(); }

    // Three ways out: nothing due goes on to `next`, a later week opens the popup, and the very
    // first event starts the tutorial. The last two leave `next` uncalled.
    void OfferPopup(const Action& next) override {
        if (!IsIntroductionDue())
            next();
        else if (Event::IsHardLevelEventTutorialDone())
            OpenHardLevelEventPopup();
        else
            OnHardLevelEventTutorialOpening();
    }

private:
    void OnHardLevelEventTutorialOpening() {
        // Both flags must be set before Initialize, which keeps the button hidden until the event
        // is introduced and its tutorial done. The tutorial then has a visible button to point at.
        Prefs::SetHardLevelEventTutorial(1);
        Prefs::SetHardLevelEventIntroductionPopup(1);
        Button().Initialize();
        Panel().levelEndTutorial->Open(GetNode(), "hardLevelEventTutorialInfoKey");
    }

    void OpenHardLevelEventPopup() override {
        // Opening the popup here also completes the tutorial, so a player who gets in by a tap is
        // not shown it afterwards.
        Prefs::SetHardLevelEventTutorial(1);
        EventFeature::OpenHardLevelEventPopup();
        Announce<HardLevelEventPopupOpenedEvent>();
    }

    void Play() override {
        Panel().LeaveFor(&AddressableLevelManager::LevelLoadOperationForHardLevelEvent, [] {
            // Stored before the announcement, so that whoever answers it already finds the start
            // location in place.
            Prefs::SetHardLevelEventStartLocation("game");
            Announce<OnHardLevelEventPlayButtonClickedEvent>();
        });
    }

    void FlyCatToCollection() override { Panel().CatClaimPopupCollectionMovementAnimation(EpicCatSprite()); }
};

const ComponentTypes<HardLevelEventMenuFeature, LevelEndHardLevelEvent> Types;

} // namespace lanternook
