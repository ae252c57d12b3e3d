/*
 * Draws the daily game's button from the stored prefs and the remote config, and animates the gain
 * after a win. SetStatus works out the status, which SetStrip then uses without reading it again,
 * so SetStatus has to run first. The ring and the strip are drawn from the previous reward
 * progress; only OnGainLanded moves that up to the real progress, after the flight has shown the
 * difference. Between those calls OnUpdate renews nothing but the countdown.
 */
#include "game/daily/daily_game/daily_button.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;

const ComponentTypes<DailyButton> Types;

constexpr Color OpenTint = Color::Hex(0xffffff);
constexpr Color LockedTint = Color::Hex(0xb4aebc);
constexpr int DigitWidth = 24;

bool IsLevelReached() {
    return Prefs::GetLevel() >= DailyButton::GetStartingLevel();
}

DailyButtonStatus CurrentStatus() {
    // Both conditions are needed: with a starting level of 10, a player at level 12 still gets
    // DISABLED until the introduction is recorded.
    if (!IsLevelReached() || !DailyGameManager::IsDailyIntroductionTutorialDone())
        return DailyButtonStatus::DISABLED;
    return DailyGameManager::IsCurrentDayGameFinished() ? DailyButtonStatus::FINISHED : DailyButtonStatus::ENABLED;
}

float FillAt(int progress) {
    if (!DailyGameManager::IsDailyGameProgressActive())
        return 0;
    // The first value counts from the start of the segment that `progress` lies in. In a segment
    // that starts at 3 and is 4 long, progress 5 passes 2 and 4.
    return SegmentFill(DailyGameManager::GetDailyProgress(progress), DailyGameManager::GetCurrentRewardProgress());
}

} // namespace

int DailyButton::GetStartingLevel() {
    return Remote().DailyPuzzleConfig.StartingLevel;
}

void DailyButton::Initialize() {
    SetStatus();
    // Asked after SetStatus, which may just have switched the button off.
    if (IsRunning())
        _idleMotion.Start(*_iconShineEffect);
}

void DailyButton::MenuInitialize() {
    // Has to be stored before Initialize, whose status depends on it; otherwise the button would
    // still look locked on this visit.
    if (IsLevelReached())
        Prefs::SetDailyIntroductionTutorial();
    Initialize();
}

void DailyButton::SetStatus() {
    SetActive(Remote().DailyPuzzleConfig.IsActive);
    // A switched-off button keeps its old status and look, so nothing below may be relied on until
    // the config is active.
    if (!Remote().DailyPuzzleConfig.IsActive)
        return;

    _dailyButtonStatus = CurrentStatus();
    const bool isLocked = _dailyButtonStatus == DailyButtonStatus::DISABLED;
    for (const Ref<Image>& image : {_buttonBGImage, _buttonIconImage, _buttonBelowBGImage})
        image->SetColor(isLocked ? LockedTint : OpenTint);
    _lockGameObject->SetActive(isLocked);
    _indicatorObject->SetActive(_dailyButtonStatus == DailyButtonStatus::ENABLED &&
                                !DailyGameManager::IsCurrentDayGameStarted());
    _doneObject->SetActive(_dailyButtonStatus == DailyButtonStatus::FINISHED);
    _doneParticleObject->Hide();
    _gain.progressImage->SetFill(isLocked ? 0 : FillAt(Prefs::GetDailyGamePreviousRewardProgress()));
    SetStrip();
}

void DailyButton::SetIndicatorStatus() const {
    // Judged afresh from the manager and not from the stored status. Unlike SetStatus, it also
    // lights up for a waiting reward, measured by the real progress and not by the progress last
    // shown.
    const bool isNew = !DailyGameManager::IsCurrentDayGameFinished() && !DailyGameManager::IsCurrentDayGameStarted();
    _indicatorObject->SetActive(isNew || DailyGameManager::IsRewardClaimAvailable());
}

void DailyButton::SetStrip() {
    const bool isLocked = _dailyButtonStatus == DailyButtonStatus::DISABLED;
    // Uses the progress last shown, so a milestone just reached does not turn the strip green
    // before the gain has landed.
    const bool hasClaim =
        !isLocked && DailyGameManager::IsRewardClaimAvailable(Prefs::GetDailyGamePreviousRewardProgress());
    // A waiting claim takes precedence over the countdown, and a finished day without a claim
    // shows the solved text on the night strip.
    const bool isCounting = _dailyButtonStatus == DailyButtonStatus::ENABLED && !hasClaim;

    _buttonBelowBGImage->sprite = Sprite::Named(isLocked   ? "kit/pill_grey"
                                                : hasClaim ? "kit/pill_green"
                                                           : "kit/pill_night");
    _counterText->SetActive(isCounting);
    _timeIconObject->SetActive(isCounting);
    _bottomButtonInfoText->SetActive(!isCounting);
    if (isCounting)
        SetCounter();
    else if (isLocked)
        _bottomButtonInfoText->SetText(Format("Lvl {}", GetStartingLevel()));
    else
        _bottomButtonInfoText->SetKey(hasClaim ? "smallClaimKey" : "solvedText");
}

void DailyButton::SetCounter() const {
    _counterText->ToTripleCounterFormat(DailyGameManager::GetNextDailyTimeSpan(), DigitWidth);
}

void DailyButton::OnUpdate() {
    // SetStrip hides the counter in the other states, and then there is no text to renew.
    if (_ticker.IsDue() && _counterText->IsRunning())
        SetCounter();
}

void DailyButton::DailyLevelCompleteAction() {
    if (DailyGameManager::IsDailyGameProgressActive())
        DailyGainAnimation();
    else
        TickAnimation();
}

void DailyButton::DailyGainAnimation() {
    // SetStatus shows the mark at once on a finished day. It is taken away here so that
    // TickAnimation can bring it in after the flight.
    _doneObject->Hide();
    const GainFlight flight{.text = "+1",
                            .fillBefore = FillAt(Prefs::GetDailyGamePreviousRewardProgress()),
                            .fillAfter = FillAt(Prefs::GetDailyGameRewardProgress()),
                            .firstAppearsAt = 0.1f,
                            .firstFliesAt = 0.6f,
                            .isTextBrief = true,
                            .onLanded = Bind(&DailyButton::OnGainLanded)};
    New<GainFlightAnimation>(_gain, flight)->Play();
}

void DailyButton::OnGainLanded() {
    TickAnimation();
    const int progress = Prefs::GetDailyGameRewardProgress();
    // Stored before SetStrip runs, directly or through the flip, since the strip reads this value.
    Prefs::SetDailyGamePreviousRewardProgress(progress);
    // The strip flips only if this very gain made a reward claimable. With an unclaimed milestone
    // at 5, progress 5 flips; at 6 the claim was already there at 5, so the strip is just redrawn.
    if (DailyGameManager::IsRewardClaimAvailable(progress) && !DailyGameManager::IsRewardClaimAvailable(progress - 1))
        New<StripFlipAnimation>(_buttonBelowBGImage->GetNode(), Bind(&DailyButton::SetStrip))->Play();
    else
        SetStrip();
}

void DailyButton::TickAnimation() const {
    // Shrunk to nothing before it is shown, so the mark never appears at full size ahead of its
    // growth.
    _doneObject->SetScale(0);
    _doneObject->Show();
    Sequence(_doneObject).Append(_doneObject->ScaleTo(1, 0.25f).Ease(Ease::OutBack)).Show(_doneParticleObject);
}

void DailyButton::Describe(Fields& fields) {
    fields("bgImage", _buttonBGImage);
    fields("iconImage", _buttonIconImage);
    // The same entry fills two fields: the icon's image and its shine effect.
    fields("iconImage", _iconShineEffect);
    fields("strip", _buttonBelowBGImage);
    fields("counterText", _counterText);
    fields("bottomButtonInfoText", _bottomButtonInfoText);
    fields("indicator", _indicatorObject);
    fields("timeIconObject", _timeIconObject);
    fields("doneObject", _doneObject);
    fields("doneParticleObject", _doneParticleObject);
    fields("lockGameObject", _lockGameObject);
    _gain.Describe(fields);
}

} // namespace lanternook
