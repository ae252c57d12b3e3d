/*
 * Plays a one-time explanation over a popup: a veil fades in, the reward track is moved onto a
 * stage of its own, and a balloon opens below it. Only the end of the opening enables the button,
 * whose tap runs CloseProgressTutorial. That plays the balloon and the veil back and finishes in
 * Dismiss, which returns the track to its old parent and place.
 */
#include "game/home/rewards/track/reward_track_tutorial.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace lanternook {
namespace {

const ComponentTypes<RewardTrackTutorial> Types;

constexpr float VeilAlpha = 253.f / 255;
/// From the track's middle down to the balloon's.
constexpr float BalloonDrop = 400;
constexpr float BalloonMargin = 10;

} // namespace

void RewardTrackTutorial::ShowOnce(const IntPref& isDone, Node& track) {
    // Returns a track that an unfinished showing still holds, before Lift overwrites the record of
    // where it came from.
    Dismiss();
    if (isDone.IsOn())
        return;
    isDone.Set(1);

    _tutorialButton->interactable = false;
    _progressTutorialBG->SetAlpha(0);
    _balloon.Collapse();
    SetActive(true);
    PlaceBalloon(track);
    Lift(track);

    Sequence opening(GetNode());
    opening.Append(_progressTutorialBG->FadeTo(VeilAlpha, 0.25f)).Wait(0.25f);
    _motion = _balloon.AppendOpening(opening).Wait(0.1f).Then(Bind([this] { _tutorialButton->interactable = true; }));
}

void RewardTrackTutorial::Describe(Fields& fields) {
    fields("progressTutorialBG", _progressTutorialBG);
    fields("trackStage", _trackStage);
    fields("tutorialButton", _tutorialButton);
    fields("progressTutorialBalloon", _balloon.group);
    fields("tapToContinueText", _balloon.tapToContinueText);
    fields.Handle("CloseProgressTutorial", Bind(&RewardTrackTutorial::CloseProgressTutorial));
}

void RewardTrackTutorial::Lift(Node& track) {
    _track = track;
    _trackParent = track.Parent();
    _trackSiblingIndex = track.SiblingIndex();
    track.SetParent(_trackStage);
}

// It starts at the track's left edge, unless it would then leave the screen once it is wide.
void RewardTrackTutorial::PlaceBalloon(const Node& track) const {
    Node& balloon = _balloon.group->GetNode();
    const Vec2 scale = balloon.WorldScale();
    // The balloon is still collapsed, so its full width is used. With the right edge at 1000 and a
    // width of 700 the limit is 300: a track starting at 350 puts the balloon at 290, and one
    // starting at 100 puts it at 90.
    const float furthestRight = GetNode().WorldRect().max.x - TutorialBalloon::FullWidth * scale.x;
    balloon.SetPosition(
        {std::min(track.WorldRect().min.x, furthestRight) - BalloonMargin, track.Position().y - BalloonDrop * scale.y});
}

void RewardTrackTutorial::CloseProgressTutorial() {
    // A second tap would start another closing on top of the first.
    _tutorialButton->interactable = false;
    Sequence closing(GetNode());
    _motion = _balloon.AppendClosing(closing)
                  .Wait(0.15f)
                  .Append(_progressTutorialBG->FadeTo(0, 0.25f))
                  .Then(Bind(&RewardTrackTutorial::Dismiss));
}

void RewardTrackTutorial::Dismiss() {
    _motion.Kill();
    // Clearing the reference lets a repeated call leave the track where it is.
    if (const Ref<Node> track = std::exchange(_track, nullptr)) {
        track->SetParent(_trackParent);
        track->SetSiblingIndex(_trackSiblingIndex);
    }
    SetActive(false);
}

} // namespace lanternook
