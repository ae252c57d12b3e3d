/*
 * Plays a turn from the offer to the result. A shuffle run waits for the button, closes the boxes
 * and swaps them, while grab-and-go closes them by itself and skips the swaps; both meet in
 * AfterShuffleAnimation, which leads to the pick. A right pick raises the saved progress and pays
 * any stage reached, and a wrong one costs a life. Each path then offers the next turn, ends the
 * run or asks for a video. Steps are chained through completion callbacks, so a callback that is
 * dropped halts the run.
 */
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/prefs/mini_game_prefs.h"
#include "game/home/rewards/reward_controller.h"
#include "game/minigame/cups_and_ball/cups_and_ball_manager.h"
#include "game/minigame/cups_and_ball/cups_and_ball_panel.h"
#include "game/minigame/mini_game_logic_module.h"

#include <algorithm>

// One turn of the panel: the boxes close and move, the player picks, and the cat has its say.

namespace lanternook {
namespace {

int Progress() {
    return MiniGamePrefs::GetCupsAndBallsProgress();
}

std::string SuccessWords() {
    static constexpr std::array Keys{"cupsAndBallCatSuccessKey", "cupsAndBallCatSuccess1Key",
                                     "cupsAndBallCatSuccess2Key"};
    // The pick has already been counted by now, so 5 means the fifth right pick. These two counts
    // get words that name the number; the others draw one of three lines.
    if (Progress() == 5 || Progress() == 7)
        return LocalizeWith("cupsAndBallCatSuccessProgressKey", Progress());
    return Localization::Get(Random::Shared().Pick(Keys));
}

} // namespace

void CupsAndBallPanel::OfferTurn(float shuffleButtonDelay, float grabAndGoDelay) {
    // The cat's entrance calls this after the last right pick too, while the run is already
    // ending, and no new turn may start then.
    if (Progress() >= _track.value().Length())
        return;
    if (!_isGrabAndGo) {
        PopButtonIn(*_ui.shuffleButton, shuffleButtonDelay);
        return;
    }
    // This animation stands in for the swaps, and the turn then goes on as it does after a
    // shuffle.
    const Action slide = _boxMovementController->Bind(&BoxMovementController::CupsAndBallBoxesDisappearAppearAnimation,
                                                      Action(Bind(&CupsAndBallPanel::AfterShuffleAnimation)));
    RunAfter(Seconds{grabAndGoDelay}, Bind(&CupsAndBallPanel::CloseOpenedBoxes, slide));
}

void CupsAndBallPanel::OnShuffleBoxesClicked() {
    SetBoxButtonsInteractable(false);
    SetUIButtonsInteractable(false);
    PopButtonOut(*_ui.shuffleButton);
    CloseOpenedBoxes(Bind(&CupsAndBallPanel::ShuffleBoxes));
}

// An empty box takes longest to close, so it is the one to report when there is one.
void CupsAndBallPanel::CloseOpenedBoxes(const Action& onComplete) {
    // Exactly one box may carry the report, so each exchange hands it over and leaves null for the
    // rest. With no box open nobody takes it and onComplete does not run.
    Action report = onComplete;
    for (const Ref<CupsAndBallBox>& box : Boxes())
        if (box->IsOpened() && !box->haveCat)
            box->CloseBoxAnimation(std::exchange(report, nullptr));
    // Cats leave a quarter of a second apart, at 0, 0.25 and so on. The first of them carries the
    // report if no empty box took it.
    float delay = 0;
    for (const Ref<CupsAndBallBox>& box : Boxes()) {
        if (!box->IsOpened())
            continue;
        RunAfter(Seconds{delay}, box->Bind(&CupsAndBallBox::CatDisappearAnimation, std::exchange(report, nullptr)));
        delay += 0.25f;
    }
}

void CupsAndBallPanel::ShuffleBoxes() {
    // The upper bound is left out, so progress 3 gives 5 to 7 swaps: later rounds are longer.
    ShuffleAnimation(Progress() + Random::Shared().Int(2, 5));
}

void CupsAndBallPanel::ShuffleAnimation(int swapsLeft) {
    // Each swap starts the next one from its completion callback, with one fewer left, until none
    // remain.
    if (swapsLeft == 0)
        return AfterShuffleAnimation();
    const int first = Random::Shared().Int(0, 3);
    int second = Random::Shared().Int(0, 3);
    // A box cannot swap with its own place. The narrower redraw still holds a place other than the
    // first, so the loop ends: if both are 1, it repeats until it draws 0.
    while (second == first)
        second = Random::Shared().Int(0, 2);
    _boxMovementController->MoveBoxes(static_cast<BoxLocation>(first), static_cast<BoxLocation>(second),
                                      CupsAndBallManager::GetProgressShuffleSpeed(Progress()),
                                      Bind(&CupsAndBallPanel::ShuffleAnimation, swapsLeft - 1));
}

void CupsAndBallPanel::AfterShuffleAnimation() {
    _boxMovementController->CupsAndBallBoxesMoveAnimation(Bind(&CupsAndBallPanel::AfterShuffleDoneAction));
}

void CupsAndBallPanel::AfterShuffleDoneAction() {
    const bool isFirstPickEver = !MiniGamePrefs::IsCupsAndBallsPressTutorialDone() && Progress() == 0;
    _ui.tapToBoxText->SetText(Localization::Get(isFirstPickEver ? "tapToBoxKey" : "selectYourBoxKey"));
    _ui.tapToBoxText->SetActive(true);
    if (!isFirstPickEver) {
        _boxMovementController->CupsAndBallsBoxVibrateAnimation();
        return SetBoxButtonsInteractable(true);
    }
    // The very first pick is guided. The other boxes stay locked, and this one is moved in front
    // of its siblings for the press tutorial.
    CupsAndBallBox& catBox = *Boxes()[1];
    SetUIButtonsInteractable(false);
    catBox.button->interactable = true;
    catBox.GetNode().SetAsLastSibling();
    catBox.OpenPressTutorial();
    // Saved when the tutorial is shown, not when the box is pressed.
    MiniGamePrefs::SetCupsAndBallsPressTutorial(1);
}

void CupsAndBallPanel::Pick(int boxNumber, bool isSureToWin) {
    CupsAndBallBox& picked = *Boxes().at(boxNumber);
    // Locked before anything else, so a second press cannot count as another pick during the
    // animations.
    SetBoxButtonsInteractable(false);
    BoxHaptic();
    _boxMovementController->StopVibrating();
    picked.ClosePressTutorial();
    _ui.tapToBoxText->SetActive(false);
    // In this variant the boxes hold nothing fixed until the press. A win puts the cat in the
    // picked box alone; a loss puts cats in all the others, where OpenBoxWithCat will find them.
    if (_isGrabAndGo) {
        const bool wins = isSureToWin || CupsAndBallManager::IsGrabAndGoSelectionSuccess(Progress());
        for (const Ref<CupsAndBallBox>& box : Boxes())
            box->haveCat = !wins;
        picked.haveCat = wins;
    }
    if (picked.haveCat)
        SuccessBoxAnimation(picked);
    else
        FailBoxAnimation(picked);
}

void CupsAndBallPanel::SuccessBoxAnimation(CupsAndBallBox& box) {
    // This comes first because the stage check, the cat's words and the ribbon all read the
    // progress with this pick included.
    MiniGamePrefs::IncreaseCupsAndBallsProgress();
    // A stage pays with the pick that reaches it. The track's animations, which come later, only show it.
    const RewardTrack& track = _track.value();
    for (int stage = 0; stage < track.Count(); ++stage)
        if (track.Thresholds()[stage] == Progress())
            RewardController::RewardIncreaseSystem(track.MilestoneRewards()[stage], RewardResource::CUPSANDBALL);
    // Two chains run side by side from here. The cat's entrance leads to the next turn, and the
    // box's animation leads to the progress mark, the unlocked buttons and the stage check.
    box.CatAppearAnimation({.words = SuccessWords(), .balloonDelay = 1.5f},
                           Bind(&CupsAndBallPanel::OfferTurn, 0.4f, 3.f));
    box.BoxSuccessAnimation(Bind([this] {
        CupsAndBallProgressAnimation(_ui, Progress(), Bind(&CupsAndBallPanel::ShowProgress))
            .Then(Bind(&CupsAndBallPanel::SetUIButtonsInteractable, true))
            .Then(Bind(&CupsAndBallPanel::CheckRewardClaim));
    }));
    CupsAndBallRibbonAnimation(_ui, Progress());
    if (_isGrabAndGo)
        RevealOtherBoxes(box);
}

void CupsAndBallPanel::RevealOtherBoxes(const CupsAndBallBox& picked) {
    bool isSecondCatPlaced = false;
    for (const Ref<CupsAndBallBox>& box : Boxes()) {
        if (&*box == &picked)
            continue;
        // Of the two boxes left, the first gets a cat and the second is shown empty, whatever the
        // draw was.
        box->haveCat = !std::exchange(isSecondCatPlaced, true);
        if (box->haveCat)
            box->CatAppearAnimation({.delay = 1});
        else
            box->OpenBoxAnimation(1);
    }
}

void CupsAndBallPanel::CheckRewardClaim() {
    const RewardTrack& track = _track.value();
    for (int stage = 0; stage < track.Count(); ++stage) {
        if (track.Thresholds()[stage] != Progress())
            continue;
        PlaySound(SoundType::TADA);
        // The last stage ends the run, and its claim plays once the panel has closed. It is handed
        // the scene's popup holder because the panel is removed straight afterwards.
        if (stage == track.Count() - 1)
            return EndRun(Bind([this, stage] { _ui.rewardTrack->PlayClaim(stage, _scene->popupHolder); }));
        ShowTrack();
    }
}

// The stage paid when it was reached, so this is only for show.
void CupsAndBallPanel::ClaimStage(int stage) {
    // Remembered so that the next ShowTrack reports this stage as claimed.
    _claimedStages.insert(stage);
    _ui.rewardTrack->PlayClaim(stage, nullptr);
}

void CupsAndBallPanel::FailBoxAnimation(CupsAndBallBox& box) {
    // The life is gone from the saved count at once, but the number on screen changes only when
    // the heart's animation is over.
    MiniGamePrefs::CupsLifeCount.Add(-1);
    box.OpenBoxAnimation(0);
    box.BoxFailAnimation(Bind(&CupsAndBallPanel::OpenBoxWithCat));
    CupsAndBallWrongBoxLifeHolderUIAnimation(_ui).OnComplete(Bind(&CupsAndBallPanel::ShowLives));
}

void CupsAndBallPanel::OpenBoxWithCat() {
    using enum BoxCatMoodStatus;
    const CatEntrance speaker{
        .mood = _isGrabAndGo ? SAD : SARCASTIC,
        .words = Localization::Get(_isGrabAndGo ? "cupsAndBallFailPopupHeaderKey" : "cupsAndBallCatFailKey")};
    const Action goOn = Bind([this] { RunAfter(Seconds{0.5f}, Bind(&CupsAndBallPanel::AfterReveal)); });
    bool hasSpoken = false;
    for (const Ref<CupsAndBallBox>& box : Boxes()) {
        if (!box->haveCat)
            continue;
        // Only the first cat speaks and carries the follow-up, so AfterReveal is scheduled once
        // even when two cats appear.
        if (std::exchange(hasSpoken, true))
            box->CatAppearAnimation({.mood = SAD, .delay = 0.25f});
        else
            box->CatAppearAnimation(speaker, goOn);
    }
}

void CupsAndBallPanel::AfterReveal() {
    if (MiniGamePrefs::GetCupsAndBallsLifeCount() > 0) {
        OfferTurn(0, 0.5f);
    } else {
        PopButtonIn(*_ui.giveUpButton);
        PopButtonIn(*_ui.watchButton);
    }
    // Unlocked in both cases, so the settings can still be opened when no life is left.
    SetUIButtonsInteractable(true);
}

} // namespace lanternook
