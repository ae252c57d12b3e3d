#pragma once

#include "engine/tween/tween.h"

namespace lanternook {

class CanvasGroup;
class Graphic;

/// The motion of a speech balloon that widens as it fades in, together with the line that invites a tap.
struct TutorialBalloon {
    static constexpr float CollapsedWidth = 440;
    static constexpr float FullWidth = 1228;

    /// Narrow and unseen, ready to open.
    void Collapse() const;
    // Each takes 0.25 s, and a `Join` afterwards runs along with it.
    Sequence& AppendOpening(Sequence& sequence) const;
    Sequence& AppendClosing(Sequence& sequence) const;

    /// On the balloon's own node.
    Ref<CanvasGroup> group;
    Ref<Graphic> tapToContinueText;
};

} // namespace lanternook
