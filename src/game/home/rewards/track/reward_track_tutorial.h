#pragma once

#include "engine/scene/node.h"
#include "game/foundation/prefs/pref.h"
#include "game/level_ui/widgets/tutorial_balloon.h"

namespace lanternook {

class Button;

/// Dims a popup, all but its reward track, and explains the track in a balloon until the player taps.
///
///     <TrackTutorial key="..."/>  <!-- last in the popup -->
class RewardTrackTutorial final : public Component {
public:
    /// Plays unless `isDone` is on, and switches it on at once, so that it is never shown twice.
    void ShowOnce(const IntPref& isDone, Node& track);

    void Describe(Fields& fields) override;

private:
    void Lift(Node& track);
    void PlaceBalloon(const Node& track) const;
    void CloseProgressTutorial();
    void Dismiss();

    Ref<Graphic> _progressTutorialBG;
    Ref<Node> _trackStage;
    Ref<Button> _tutorialButton;
    TutorialBalloon _balloon;

    // While the track is lifted over the dimming: the track, and where it came from.
    Ref<Node> _track;
    Ref<Node> _trackParent;
    int _trackSiblingIndex = 0;
    TweenHandle _motion;
};

} // namespace lanternook
