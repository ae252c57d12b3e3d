/*
 * Runs one box by pairing its state, the open flag and the cat's face, with the motions from
 * box_animations. Both entrances of the cat end in OnCatAppeared, which starts the idle loop, the
 * blinking and, if there are words, the balloon. CatDisappearAnimation stops these before the cat
 * sinks. Only the idle and balloon timelines are kept in handles, as they are the ones cut short
 * from here.
 */
#include "game/minigame/cups_and_ball/cups_and_ball_box.h"

#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "game/foundation/prefs/mini_game_prefs.h"
#include "game/minigame/cups_and_ball/cups_and_ball_manager.h"

namespace lanternook {
namespace {

/// A box is squashed by the finger, where other buttons shrink.
class CupsAndBallBoxZorlaButton final : public ZorlaButton {
    void OnPointerDown() override {
        if (interactable && !animDisabled)
            SquashTo(0.85f);
    }
    // Not guarded as the press is, so a button that is disabled while held down still regains its
    // height.
    void OnPointerUp() override { SquashTo(1); }
    void SquashTo(float height) const { bgRectTransform->ScaleYTo(height, 0.1f).Ease(Ease::OutBack); }
};

const ComponentTypes<CupsAndBallBox, CupsAndBallBoxZorlaButton> Types;

/// An outer box's balloon leans towards the middle, to stay on screen.
float BalloonShift(BoxLocation location) {
    constexpr float Lean = 110;
    if (location == BoxLocation::MID)
        return 0;
    return location == BoxLocation::LEFT ? Lean : -Lean;
}

} // namespace

void CupsAndBallBox::InitializeBox(bool isBalloonActive) {
    if (!haveCat)
        return;
    CatEntrance entrance{.delay = 1.5f};
    if (isBalloonActive)
        entrance.words = Localization::Get(CupsAndBallManager::IsGameTypeGrabAndGo() ? "grabAndGoTutorialKey"
                                                                                     : "cupsAndBallCatIntroKey");
    // The delay of 1.5 counts only on this path; the introduction's opening has fixed times of its
    // own.
    if (MiniGamePrefs::IsCupsAndBallsIntroductionTutorialDone())
        return CatAppearAnimation(entrance);
    _isOpened = true;
    _face->SetCatClosedEyes(BoxCatMoodStatus::HAPPY);
    CupsAndBallTutorialCatOpeningAnimation(_ui).OnComplete(Bind([this, entrance] { OnCatAppeared(entrance); }));
}

// The motion ends at delay + 0.65. OnCatAppeared is placed on the timeline itself and `onComplete`
// at its completion, so the cat is already idling when the caller goes on.
void CupsAndBallBox::CatAppearAnimation(const CatEntrance& entrance, const Action& onComplete) {
    _isOpened = true;
    _face->SetCatClosedEyes(BoxCatMoodStatus::HAPPY);
    const Action openEyes = _face->Bind(&CupsAndBallCatFaceController::SetCatOpenedEyes, entrance.mood);
    CupsAndBallCatAppearAnimation(_ui, entrance.delay, openEyes)
        .Then(Bind([this, entrance] { OnCatAppeared(entrance); }))
        .OnComplete(onComplete);
}

void CupsAndBallBox::OnCatAppeared(const CatEntrance& entrance) {
    if (!entrance.words.empty()) {
        // Brings the box in front of its siblings, so that they don't cover the balloon.
        GetNode().SetAsLastSibling();
        _ui.catBalloonBody->SetAnchoredX(BalloonShift(location));
        _balloon = CupsAndBallCatBalloonAnimation(_ui, entrance.words, entrance.balloonDelay);
    }
    // An idle loop from an earlier entrance would otherwise go on moving the same cat and head.
    _idle.Kill();
    _idle = CupsAndBallCatIdleAnimation(_ui, _face->GetNode(), entrance.mood);
    // The introduction's opening has no step that opens the eyes, so they would stay closed until
    // the first blink.
    _face->SetCatOpenedEyes(entrance.mood);
    _face->StartBlinking(entrance.mood, 4);
}

void CupsAndBallBox::CatDisappearAnimation(const Action& onComplete) {
    _isOpened = false;
    _idle.Kill();
    _balloon.Kill();
    _face->StopBlinking();
    // The idle loop may have been stopped with the head at an angle.
    _face->GetNode().SetRotation(0);
    _face->SetCatClosedEyes(BoxCatMoodStatus::HAPPY);
    CupsAndBallCatDisappearAnimation(_ui).OnComplete(onComplete);
}

void CupsAndBallBox::OpenBoxAnimation(float delay) {
    _isOpened = true;
    CupsAndBallBoxOpeningAnimation(_ui, delay);
}

void CupsAndBallBox::CloseBoxAnimation(const Action& onComplete) {
    _isOpened = false;
    CupsAndBallBoxClosingAnimation(_ui).OnComplete(onComplete);
}

void CupsAndBallBox::CatTutorialBalloonAnimation(std::string words) {
    // The former balloon may still be opening, and its fades would work against those of the new
    // timeline.
    _balloon.Kill();
    _balloon = CupsAndBallTutorialCatBalloonAnimation(_ui, std::move(words));
}

void CupsAndBallBox::BoxSuccessAnimation(const Action& onComplete) {
    GetNode().SetAsLastSibling();
    // The callback goes in as `onPeak`, so the caller goes on at 0.3 with the mark still in view.
    // BoxFailAnimation calls back only when its mark is gone.
    CupsAndBallSuccessHolderAnimation(_ui, onComplete);
}

void CupsAndBallBox::BoxFailAnimation(const Action& onComplete) {
    GetNode().SetAsLastSibling();
    CupsAndBallFailHolderAnimation(_ui).OnComplete(onComplete);
}

void CupsAndBallBox::Describe(Fields& fields) {
    _ui.Describe(fields);
    fields("face", _face);
    fields("button", button);
    fields("haveCat", haveCat);
}

} // namespace lanternook
