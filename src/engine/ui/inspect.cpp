/*
 * Answers what can be read and what can be pressed from a survey of the stage, made anew by each
 * call. The items are walked from back to front, which lets an opaque panel wipe out the texts
 * gathered before it. Buttons are instead tested by trying taps, through the same hit test and
 * search for a listener that decide who gets one.
 */
#include "engine/ui/inspect.h"

#include "engine/core/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/stage.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"

namespace lanternook {
namespace {

/// Places across a button at which to try a tap, the middle first.
constexpr float Probes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.06f, 0.94f};

std::optional<Vec2> FindReachablePoint(const Stage& stage, const Stage::Item& item, const Button& button) {
    const Rect seen = item.node->WorldRect().Intersection(stage.ClipOf(item));
    // Negative means that the two do not overlap. A size of exactly 0 still goes on to be tried.
    if (seen.Width() < 0 || seen.Height() < 0)
        return std::nullopt;
    // Up to 49 points, row by row from the middle. The node that is hit may be another than the
    // button's, such as a label on it, as long as the nearest listener is this button.
    for (const float y : Probes)
        for (const float x : Probes)
            if (PointerRouter::NearestListener(stage.HitTest(seen.At({x, y}))) == &button)
                return seen.At({x, y});
    return std::nullopt;
}

/// A panel that hides the whole screen behind it, as a dimming one does not.
bool IsCurtain(const Stage::Item& item) {
    constexpr float Solid = 0.98f;
    // Slightly smaller than the screen, so that rounding at the edges does not matter: 1000 pixels
    // leave 5 to spare on either side.
    const Rect screen = Rect::Around(Screen::Size() / 2, Screen::Size() * 0.99f);
    return item.takesTaps && item.graphic && item.alpha * item.graphic->GetAlpha() >= Solid &&
           item.node->WorldRect().Contains(screen);
}

} // namespace

std::vector<SeenText> VisibleTexts() {
    const Stage& stage = Stage::Survey();
    std::vector<SeenText> texts;
    for (const Stage::Item& item : stage.Items()) {
        // Comes before the item's own text is looked at, so what a curtain itself says is kept.
        if (IsCurtain(item))
            texts.clear();
        const auto* const text = dynamic_cast<const Text*>(item.graphic);
        if (!text || item.alpha * text->GetAlpha() <= 0)
            continue;
        // Interface rectangles are in screen pixels already; those of the world must go through
        // the camera.
        const Rect box = (item.isInterface ? Affine{} : Camera::Main().ToScreen()).Bounds(item.node->WorldRect());
        const Rect seen = box.Intersection(stage.ClipOf(item));
        if (std::string words = text->VisibleText(); !words.empty() && seen.Width() >= 0 && seen.Height() >= 0)
            texts.push_back({std::move(words), seen.Center()});
    }
    return texts;
}

std::vector<ReachableButton> ReachableButtons() {
    const Stage& stage = Stage::Survey();
    std::vector<ReachableButton> buttons;
    for (const Stage::Item& item : stage.Items()) {
        Button* const button = item.graphic ? nullptr : item.node->FindComponent<Button>();
        if (!button || !button->IsInteractable())
            continue;
        if (const auto point = FindReachablePoint(stage, item, *button))
            buttons.push_back({item.node->name, *point, button});
    }
    return buttons;
}

Node* HitTest(Vec2 point) {
    return Stage::Survey().HitTest(point);
}

} // namespace lanternook
