/*
 * Draws the daily task's button from the progress that the player has already seen, which can lag
 * behind the real one. CurrentLook picks one of four looks and SetButtonProperties applies it.
 * After play, DailyTaskGainAnimation flies in an icon for each changed mission; FinishGain then
 * brings the seen progress up to date and redraws the button, with a flip if the reward has become
 * claimable.
 */
#include "game/daily/daily_task/daily_task_button.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {
namespace {

using Tasks = DailyTaskManager;

const ComponentTypes<DailyTaskButton> Types;

constexpr Color OpenTint = Color::Hex(0xffffff);
constexpr Color LockedTint = Color::Hex(0xb4aebc);

enum class Look { Locked, Done, Claimable, InProgress };

Look CurrentLook() {
    if (!Tasks::IsDailyTaskActive() || !Tasks::IsDailyTaskIntroduced())
        return Look::Locked;
    // Asked before claimable, as the missions still stand at their targets after a claim.
    if (Tasks::IsRewardClaimed())
        return Look::Done;
    // Goes by the seen progress, so the button doesn't call to claim before the gain has been
    // played.
    return Tasks::IsRewardClaimableForPreviousProgress() ? Look::Claimable : Look::InProgress;
}

} // namespace

void DailyTaskButton::Initialize() {
    // A new day clears the progress and the claim, so it has to be settled before a look is
    // chosen.
    Tasks::ResetDailyTask();
    SetButtonProperties();
}

void DailyTaskButton::MenuInitialize() {
    // Has to precede Initialize, or the button would still be drawn locked the first time.
    if (Tasks::IsDailyTaskActive())
        Tasks::SetDailyTaskIntroduced(1);
    Initialize();
}

void DailyTaskButton::SetButtonProperties() {
    // Done before CurrentLook reads the seen progress, so a menu item shows the current state
    // without a flight.
    if (_isMenuItem)
        Tasks::SetPreviousProgressToCurrentProgress();
    SetActive(Tasks::IsDailyTaskAvailable());

    const Look look = CurrentLook();
    for (const Ref<Image>& image : {_buttonBGImage, _buttonIconImage})
        image->SetColor(look == Look::Locked ? LockedTint : OpenTint);
    _lockGameObject->SetActive(look == Look::Locked);
    _doneObject->SetActive(look == Look::Done);
    // The dot is always on when claimable and off when locked or done. In progress, it follows the
    // saved status.
    _indicatorObject->SetActive(look == Look::Claimable ||
                                (look == Look::InProgress && Tasks::GetDailyTaskButtonIndicatorStatus() == 1));
    _gain.progressImage->SetFill(0);
    switch (look) {
    case Look::Locked: _strip.ShowWord(Format("Lvl {}", Tasks::GetStartingLevel()), "kit/pill_grey"); break;
    case Look::Done: _strip.ShowWord(Localization::Get("solvedText"), "kit/pill_night"); break;
    case Look::Claimable: _strip.ShowClaim(); break;
    case Look::InProgress: _strip.ShowCountdown(); break;
    }
}

void DailyTaskButton::OnUpdate() {
    if (_ticker.IsDue() && _strip.IsCounting())
        _strip.ShowCountdown();
}

bool DailyTaskButton::DailyTaskGainAnimation(const Action& onProgress) {
    if (!Tasks::IsMissionProgressChange() || Tasks::IsRewardClaimableForPreviousProgress() || Tasks::IsRewardClaimed())
        return false;

    GainFlight flight;
    for (const DailyTaskMissionType type : Tasks::GetProgressChangedMissionTypes())
        flight.sprites.push_back(GoalIcon(type));
    flight.itemCount = static_cast<int>(flight.sprites.size());
    New<GainFlightAnimation>(_gain, flight)->Play();

    const auto count = static_cast<float>(flight.itemCount);
    // The count is at least 1 here. For 3 icons, onProgress runs at 0.45, the last icon fades at
    // 0.2 * 2 + 0.55 = 0.95, and FinishGain runs at 1.35.
    const float lastFadesAt = 0.2f * (count - 1) + 0.55f;
    _doneObject->Hide();
    Sequence(Ref(GetNode()))
        .At(0.15f * count, onProgress)
        .At(lastFadesAt, _animationButtonParticle->Bind(&Node::Show))
        .At(lastFadesAt + 0.4f, Bind(&DailyTaskButton::FinishGain))
        .Wait(1)
        .Hide(_animationButtonParticle);
    return true;
}

void DailyTaskButton::FinishGain() {
    // Comes first, since both ways of redrawing below go by the seen progress.
    Tasks::SetPreviousProgressToCurrentProgress();
    if (!Tasks::IsRewardClaimable()) {
        SetButtonProperties();
        return;
    }
    New<StripFlipAnimation>(_strip.GetNode(), Bind(&DailyTaskButton::SetButtonProperties))
        ->Play(Bind(&DailyTaskButton::LightIndicator));
}

void DailyTaskButton::LightIndicator() {
    Tasks::SetDailyTaskButtonIndicatorStatus(1);
    _indicatorObject->Show();
}

void DailyTaskButton::Describe(Fields& fields) {
    fields("bgImage", _buttonBGImage);
    fields("iconImage", _buttonIconImage);
    fields("iconImage", _iconShineEffect);
    fields("indicator", _indicatorObject);
    fields("doneObject", _doneObject);
    fields("lockGameObject", _lockGameObject);
    fields("animationButtonParticle", _animationButtonParticle);
    fields("isMenuItem", _isMenuItem);
    _strip.Describe(fields);
    _gain.Describe(fields);
}

} // namespace lanternook
