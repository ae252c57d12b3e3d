#pragma once

#include "engine/ui/button.h"

namespace lanternook {

// What a player would see and could do, for scripted play and tests. Points are screen pixels; lists run back to front.

struct SeenText {
    std::string text;
    Vec2 position;
};

struct ReachableButton {
    std::string name;
    /// A tap here presses it.
    Vec2 position;
    Ref<Button> button;
};

/// The texts that are drawn, on the screen and not masked away. One that something is drawn over still counts.
std::vector<SeenText> VisibleTexts();
/// The interactable buttons that a tap would reach.
std::vector<ReachableButton> ReachableButtons();
/// The front-most node of the interface that takes a tap at this point, or null.
Node* HitTest(Vec2 point);

} // namespace lanternook
