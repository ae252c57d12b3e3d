/*
 * Drives the daily quest button: whether it is visible, how full its bar is and whether its strip
 * shows a claim or a countdown. The stored previous progress is what the button has shown so far,
 * the current progress is what was earned, and their difference is the gain to animate.
 * DailyQuestGainAnimation plays that gain, then FinishGain sets the two equal and flips the strip
 * if a claim has just become available.
 */
#include "game/daily/daily_quest/daily_quest_button.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/feature_button/feature_button_animations.h"

namespace lanternook {
namespace {

using Quest = DailyQuestManager;

const ComponentTypes<DailyQuestButton> Types;

constexpr float EmptyFill = 0.1f;

float FillAt(int progress) {
    // Keeps a little of the bar visible at no progress: a fill of 0.05 becomes 0.1, while 0.4
    // stays 0.4.
    return std::max(EmptyFill, SegmentFill(progress, Quest::GetNextRewardProgress()));
}

bool ShowsClaim() {
    // Judged by the previous progress, so the claim does not show before the gain leading to it
    // has been played.
    return Quest::IsRewardClaimAvailable(Quest::GetDailyQuestPreviousProgress());
}

int FlyingItemCount(int gain) {
    switch (Quest::GetDailyQuestType()) {
    case DailyQuestType::LEVEL: return 1;
    // One item flies for each cat gained, so a gain of 5 sends 5, and a negative gain sends none.
    // The other types send a fixed number.
    case DailyQuestType::BLACK_CAT: return std::max(gain, 0);
    default: return 3;
    }
}

} // namespace

void DailyQuestButton::Initialize() {
    // In this order, since the check may begin a new day, which has not been introduced.
    if (Quest::IsDailyQuestIntroduced() && Quest::CheckDailyQuest())
        SetButtonProperties();
    else
        SetActive(false);
}

void DailyQuestButton::SetButtonProperties() {
    if (Quest::IsAllRewardClaimed()) {
        SetActive(false);
        return;
    }
    // A menu item catches up at once. Elsewhere the difference is kept, so that the gain can still
    // be animated.
    if (_isMenuItem)
        Quest::SetDailyQuestPreviousProgress(Quest::GetDailyQuestCurrentProgress());
    _dailyQuestIcon->sprite = GoalIcon(Quest::GetDailyQuestType());
    _gain.animationBaseObject->sprite = _dailyQuestIcon->sprite;
    _gain.progressImage->SetFill(FillAt(Quest::GetDailyQuestPreviousProgress()));
    SetBottomButtonProperties();
    _indicatorObject->SetActive(Quest::GetDailyQuestButtonIndicatorStatus() == 1);
    SetActive(true);
}

void DailyQuestButton::SetBottomButtonProperties() {
    if (ShowsClaim())
        _strip.ShowClaim();
    else
        _strip.ShowCountdown();
}

void DailyQuestButton::OnUpdate() {
    // A strip that shows a claim stops here, so the end of the day does not hide the button while
    // its reward waits.
    if (!_ticker.IsDue() || !_strip.IsCounting())
        return;
    _strip.ShowCountdown();
    // The second check catches a day that changed without a tick in its last second, for instance
    // while the game was paused.
    if (IsLastSecondOfDay() || Quest::IsDailyQuestLastActiveDayDifferent())
        SetActive(false);
}

bool DailyQuestButton::DailyQuestGainAnimation(const Action& onProgress) {
    const int before = Quest::GetDailyQuestPreviousProgress();
    const int now = Quest::GetDailyQuestCurrentProgress();
    // On false nothing plays and onProgress is not called, so the caller has to go on by itself.
    if (now == before || Quest::IsAllRewardClaimed())
        return false;

    const GainFlight flight{.itemCount = FlyingItemCount(now - before),
                            .text = Format("+{}", now - before),
                            .fillBefore = FillAt(before),
                            .fillAfter = FillAt(now)};
    New<GainFlightAnimation>(_gain, flight)->Play(Bind(&DailyQuestButton::FinishGain));
    // onProgress comes 0.2 seconds per flying item after the start: 3 items give 0.6 seconds. It
    // does not wait for FinishGain.
    Sequence(Ref(GetNode())).At(0.2f * static_cast<float>(flight.itemCount), onProgress);
    return true;
}

void DailyQuestButton::FinishGain() {
    // Taken before the next line moves the previous progress, on which ShowsClaim depends.
    const bool showedClaim = ShowsClaim();
    Quest::SetDailyQuestPreviousProgress(Quest::GetDailyQuestCurrentProgress());
    // The flip is only for a claim that has just appeared. If it was there before, or is still not
    // reached, the strip is simply refreshed.
    if (showedClaim || !ShowsClaim()) {
        SetBottomButtonProperties();
        return;
    }
    New<StripFlipAnimation>(_strip.GetNode(), Bind(&DailyQuestButton::SetBottomButtonProperties))
        ->Play(Bind(&DailyQuestButton::LightIndicator));
}

void DailyQuestButton::LightIndicator() {
    // Stored as well as shown, so the next SetButtonProperties lights the indicator again.
    Quest::SetDailyQuestButtonIndicatorStatus(1);
    _indicatorObject->Show();
}

void DailyQuestButton::Describe(Fields& fields) {
    fields("iconImage", _dailyQuestIcon);
    fields("indicator", _indicatorObject);
    fields("isMenuItem", _isMenuItem);
    _strip.Describe(fields);
    _gain.Describe(fields);
}

} // namespace lanternook
