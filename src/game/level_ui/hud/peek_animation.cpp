/*
 * Moves two nodes along their local y axis, the second starting 0.1 s after the first, and
 * completes once both have arrived.
 */
#include "game/level_ui/hud/peek_animation.h"

namespace lanternook {

void PeekAnimation::Prepare() {
    _catFace->SetLocalPosition({});
    _catFace->Show();
    // Starts 16 above its final 130, so the paws come down onto the edge.
    _pawHolder->SetLocalPosition({0, 146});
}

void PeekAnimation::Animate() {
    Sequence(Ref(*_catFace))
        .Append(_catFace->LocalMoveYTo(155, 0.25f).Ease(Ease::OutBack))
        .At(0.1f, _pawHolder->Bind(&Node::Show))
        .Insert(0.1f, _pawHolder->LocalMoveYTo(130, 0.25f).Ease(Ease::InOutBack))
        .Then(_onComplete);
}

} // namespace lanternook
