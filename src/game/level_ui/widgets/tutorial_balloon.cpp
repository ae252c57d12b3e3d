/*
 * Puts the opening and closing tweens of a balloon onto the sequence it is given, both starting
 * from whatever width and alpha the nodes have then.
 */
#include "game/level_ui/widgets/tutorial_balloon.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace lanternook {

void TutorialBalloon::Collapse() const {
    group->GetNode().SetWidth(CollapsedWidth);
    group->SetAlpha(0);
    tapToContinueText->SetAlpha(0);
}

Sequence& TutorialBalloon::AppendOpening(Sequence& sequence) const {
    Node& balloon = group->GetNode();
    // The height is read while the sequence is being built, not when it plays. OutBack carries the
    // width a little past 1228 before it settles.
    return sequence.Append(tapToContinueText->FadeTo(1, 0.25f))
        .Join(group->FadeTo(1, 0.15f))
        .Join(balloon.SizeTo({FullWidth, balloon.SizeDelta().y}, 0.25f).Ease(Ease::OutBack));
}

Sequence& TutorialBalloon::AppendClosing(Sequence& sequence) const {
    Node& balloon = group->GetNode();
    return sequence.Append(tapToContinueText->FadeTo(0, 0.25f))
        .Join(group->FadeTo(0, 0.15f))
        .Join(balloon.SizeTo({CollapsedWidth, balloon.SizeDelta().y}, 0.25f));
}

} // namespace lanternook
