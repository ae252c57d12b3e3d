/*
 * Runs the extra time offer in two phases that share the panel's timer icon. The first pops the
 * icon and the sunflower up and leaves the panel waiting for a tap. The second stops whatever is
 * left of that, then swells the icon, flies it along a curve to the HUD timer and reports
 * completion while the timer's particles are still showing.
 */
#include "game/level_ui/opening/time_increase_animation.h"

#include "game/foundation/util/geometry.h"
#include "game/level_ui/opening/daily_level_start_panel.h"

namespace lanternook {
namespace {

constexpr Vec2 OfferedIconSize{318, 416};
/// How far to the left the flight swings out.
constexpr float FlightBend = 700;

} // namespace

void TimeIncreaseAnimation::Prepare() {
    DailyLevelStartPanel& panel = *_ui->dailyLevelStartPanel;
    panel.Clear(_backgroundAlpha);
    panel.tapToContinueButton->interactable = true;
    panel.tapToContinueText->SetKey("tapClaimKey");
    panel.tapToContinueText->SetAlpha(1);
    panel.extraDurationText->SetAlpha(1);
    panel.timerIcon->SetLocalPosition({});
    panel.timerIcon->SetSizeDelta(OfferedIconSize);
    // Both are scaled to zero before they are shown, so they do not flash at full size during the
    // 0.25 second wait.
    for (const Ref<Node>& node : {panel.timerIcon, panel.sunflower}) {
        node->SetScale(0);
        node->Show();
    }
    panel.SetActive(true);
    _ui->dailyInGameTimerParticle->Hide();

    _prepareSequence = Sequence(_ui)
                           .Wait(0.25f)
                           .Show(panel.shineParticle->GetNode())
                           .Append(panel.sunflower->ScaleTo(1, 0.2f).Ease(Ease::OutBack))
                           .Join(panel.timerIcon->ScaleTo(1, 0.2f).Ease(Ease::OutBack))
                           .Then(panel.shineParticle->Bind(&ParticleSystem::Play));
}

void TimeIncreaseAnimation::Animate() {
    const DailyLevelStartPanel& panel = *_ui->dailyLevelStartPanel;
    Node& icon = *panel.timerIcon;
    const Node& timer = *_ui->dailyTimerIconRectTransform;
    const Vec2 from = icon.Position();
    const Vec2 to = timer.Position();
    // The curve's middle point lies 700 left of the start and halfway up. From (100, 200) to (500,
    // 1000) it is (-600, 600).
    const auto path =
        AnimationCurvePointGenerator::GetQuadraticBezierPoints(from, {from.x - FlightBend, (from.y + to.y) / 2}, to);

    // A tap can come before the pop-up has ended. Left running, it would go on scaling the icon
    // and the sunflower against the tweens below, which is also why the icon's scale is then set
    // to 1 by hand.
    _prepareSequence.Kill();
    panel.tapToContinueButton->interactable = false;
    panel.shineParticle->SetActive(false);
    icon.SetScale(1);

    // The swelling takes 0.25 seconds and the flight ends at 0.75. Completion follows at 1 second,
    // and the particles are hidden a second after that.
    Sequence(Ref(*_ui))
        .Append(icon.SizeTo(OfferedIconSize * 2, 0.25f).Ease(Ease::OutBack))
        .Join(panel.sunflower->ScaleTo(0, 0.15f))
        .Append(icon.FollowPath(path, 0.5f).Ease(Ease::InOutQuad))
        .Insert(0.05f, icon.SizeTo(timer.Size(), 0.7f))
        .Insert(0.05f, panel.extraDurationText->FadeTo(0, 0.7f))
        .Insert(0.05f, panel.tapToContinueText->FadeTo(0, 0.7f))
        .At(0.65f, Bind(&TimeIncreaseAnimation::Land))
        .Wait(0.25f)
        .Hide(panel.sunflower)
        .Then(_onComplete)
        .Wait(1)
        .Hide(_ui->dailyInGameTimerParticle);
}

// Called at 0.65 seconds, so the icon vanishes into the timer during the last tenth of a second of
// its flight.
void TimeIncreaseAnimation::Land() const {
    _ui->dailyLevelStartPanel->timerIcon->Hide();
    _ui->dailyInGameTimerParticle->Show();
    _ui->dailyTimerIconRectTransform->PunchScale(0.5f, 0.25f, {.vibrato = 10});
}

} // namespace lanternook
