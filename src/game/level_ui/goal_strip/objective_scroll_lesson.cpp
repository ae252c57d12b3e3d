/*
 * Teaches the player that the strip scrolls, either by sliding it or by waiting for a scroll. A
 * slide and a watch routine may run side by side, and whichever ends first calls `Finish`. That
 * resets both before firing the event, so one lesson reports once.
 */
#include "game/level_ui/goal_strip/objective_scroll_lesson.h"

#include "engine/input/input.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/picture/sprite_swipe.h"

namespace lanternook {
namespace {

constexpr float SlideDistance = 6 * GlimmerlyTopGoalObject::Width;
constexpr float LegDuration = 1.5f;
/// What counts as the player's own scroll: a part of the whole range, or a drag of this many pixels.
constexpr float LeastScroll = 0.02f;
constexpr float LeastDrag = 24;

} // namespace

void ObjectiveScrollLesson::Slide(const std::optional<GoalScrollContentController::Bounds>& bounds) {
    Reset();
    // With nothing to scroll the lesson still finishes, so whoever waits for the event is not left
    // waiting.
    if (!bounds)
        return Finish();
    _scrollRect->StopMovement();
    Node& content = *_scrollRect->content;
    // The slide covers six cells, or less if the row ends sooner: from 380 with bounds of ±380,
    // 380 - 1320 = -940 is clamped to -380. The way back leads to the first cell, wherever the
    // slide began.
    const float away = bounds->Clamp(content.AnchoredPosition().x - SlideDistance);
    _slide = Sequence(content)
                 .Append(content.AnchoredMoveXTo(away, LegDuration).Ease(Ease::InOutSine))
                 .Append(content.AnchoredMoveXTo(bounds->maxX, LegDuration).Ease(Ease::InOutSine))
                 .On(Clock::Unscaled)
                 .OnComplete(Bind(&ObjectiveScrollLesson::Finish));
    _watch = WatchForDrag().Start();
}

void ObjectiveScrollLesson::Listen() {
    Reset();
    _watch = WatchForScroll().Start();
}

void ObjectiveScrollLesson::Reset() {
    _slide.Kill();
    _watch.Stop();
    _finger.reset();
    _scrollRect->SetEnabled(true);
}

Routine ObjectiveScrollLesson::WatchForDrag() {
    // The slide moves the row itself, so a change of scroll position would prove nothing here. The
    // pointer is watched instead, and a held mouse counts even without moving.
    co_await Until([this] { return IsMouseHeldOnStrip() || HasFingerDragged(); });
    Finish();
}

Routine ObjectiveScrollLesson::WatchForScroll() {
    const float start = _scrollRect->NormalizedPosition().x;
    co_await Until([this, start] { return std::abs(_scrollRect->NormalizedPosition().x - start) >= LeastScroll; });
    Finish();
}

bool ObjectiveScrollLesson::IsMouseHeldOnStrip() const {
    return Input::IsMouseInUse() && Input::PointerHeld() &&
           _scrollRect->viewport->WorldRect().Contains(Input::PointerPosition());
}

bool ObjectiveScrollLesson::HasFingerDragged() {
    std::optional<Finger> newcomer;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            continue;
        if (_finger && _finger->id == touch.id)
            return Distance(_finger->start, touch.position) >= LeastDrag;
        // The start is where the finger was before this frame's movement. One first seen at 130
        // with a delta of 30 starts at 100 and passes the 24 pixels at once.
        if (!newcomer && _scrollRect->viewport->WorldRect().Contains(touch.position))
            newcomer = Finger{touch.id, touch.position - touch.delta};
    }
    _finger = newcomer;
    // Runs once more with the newcomer as the tracked finger. That pass finds its id among the
    // touches and returns, so it goes no deeper.
    return _finger && HasFingerDragged();
}

void ObjectiveScrollLesson::Finish() {
    Reset();
    // The pointer that ended the lesson may still be down, and its drag was meant for the strip,
    // not the picture.
    SpriteSwipe::SuppressBackgroundPanUntilPrimaryPointerUp();
    GlobalBus().Fire<ObjectiveScrollEvent>();
}

} // namespace lanternook
