#pragma once

#include "game/level_ui/goal_strip/goal_scroll_content_controller.h"

namespace lanternook {

/// The goal strip's share of the onboarding: it shows that the strip scrolls, and fires `ObjectiveScrollEvent` once,
/// when it has done so or the player has scrolled it.
class ObjectiveScrollLesson final : public Object {
public:
    explicit ObjectiveScrollLesson(Ref<ScrollView> scrollRect) : _scrollRect(std::move(scrollRect)) {}

    /// Slides the row away and back. With no `bounds` there is nothing to show.
    void Slide(const std::optional<GoalScrollContentController::Bounds>& bounds);
    /// Only waits for the player to scroll.
    void Listen();
    void Reset();
    bool IsSliding() const { return _slide.IsActive(); }

private:
    struct Finger {
        int id = 0;
        Vec2 start;
    };

    Routine WatchForDrag();
    Routine WatchForScroll();
    bool IsMouseHeldOnStrip() const;
    bool HasFingerDragged();
    void Finish();

    Ref<ScrollView> _scrollRect;
    TweenHandle _slide;
    RoutineHandle _watch;
    std::optional<Finger> _finger;
};

} // namespace lanternook
