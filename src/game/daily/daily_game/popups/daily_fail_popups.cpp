/*
 * Defines the popups of a failed daily level and picks the one to open. While daily progress is
 * active the picked popup also shows the reward track, otherwise it is the plain one.
 * WithDailyTrack adds the track to whichever fail popup it is given, by extending that popup's
 * Describe and Refresh, so the buttons and callbacks stay those of the base.
 */
#include "game/daily/daily_game/popups/daily_track.h"
#include "game/level_ui/fail/level_failed_popup.h"
#include "game/level_ui/fail/two_stage_fail_popup.h"
#include "game/level_ui/widgets/cat_faces.h"

namespace lanternook {
namespace {

/// A fail popup that also shows the reward track, with no claim on offer.
template <class FailPopup>
class WithDailyTrack : public FailPopup {
public:
    void Describe(Fields& fields) override {
        // The base describes its fields first. Leaving this call out would unbind everything the
        // plain popup needs.
        FailPopup::Describe(fields);
        fields("rewardTrack", _rewardTrack);
    }

protected:
    void Refresh() override {
        FailPopup::Refresh();
        // Reads the stored progress at each refresh. No onClaim is set on this view, in contrast
        // to the introduction popup.
        ShowDailyTrack(*_rewardTrack);
    }

private:
    Ref<RewardTrackView> _rewardTrack;
};

// Adds nothing, but gives the popup a type of its own, by which it is registered below and chosen
// in OpenPopup.
class DailyFailPopup final : public TwoStageFailPopup {};
class DailyProgressFailPopup final : public WithDailyTrack<TwoStageFailPopup> {};
/// Out of lives on the day's picture while its track runs: the cat looks up at the player rather than away.
class LevelDailyProgressFailedPopup final : public WithDailyTrack<LevelFailedPopup> {
public:
    void Describe(Fields& fields) override {
        WithDailyTrack::Describe(fields);
        fields("catFace", _catFace);
    }

private:
    // Its buttons wait for the opening, as every other popup's do.
    bool IsAnswerableWhileOpening() const override { return false; }

    void Refresh() override {
        WithDailyTrack::Refresh();
        // Set after the base has refreshed, so this choice of face is the one that stays.
        _catFace->SetFaceProperties(_properties.isHardLevel ? CatFaceType::HARD_LEVEL : CatFaceType::OPEN_EYES);
    }

    Ref<CatFaceController> _catFace;
};

const ComponentTypes<DailyFailPopup, DailyProgressFailPopup, LevelDailyProgressFailedPopup> Types;

} // namespace

// Here watchAction itself receives an Action from the popup, while the wrong-move popup's
// watchAction takes nothing. The two cannot be swapped.
void DailyGameManager::OpenDailyGameFailPopup(const Ref<Node>& parent, Action retryAction,
                                              Delegate<void(const Action&)> watchAction, Action closeAction,
                                              int extraDuration, int foundCatCount) {
    const TwoStageFailPopupProperties properties{.extraDuration = extraDuration,
                                                 .foundCatCount = foundCatCount,
                                                 .retryAction = std::move(retryAction),
                                                 .watchAction = std::move(watchAction),
                                                 .closeAction = std::move(closeAction)};
    if (IsDailyGameProgressActive())
        Popups().OpenPopup<DailyProgressFailPopup>(properties, parent);
    else
        Popups().OpenPopup<DailyFailPopup>(properties, parent);
}

void DailyGameManager::OpenDailyGameWrongMoveFailPopup(const Ref<Node>& parent, Action retryAction,
                                                       Action watchAction) {
    // Both callbacks have the same type and are matched by position, retry first. Exchanging them
    // would still compile.
    const LevelFailedPopupProperties properties{std::move(retryAction), std::move(watchAction)};
    if (IsDailyGameProgressActive())
        Popups().OpenPopup<LevelDailyProgressFailedPopup>(properties, parent);
    else
        Popups().OpenPopup<LevelFailedPopup>(properties, parent);
}

} // namespace lanternook
