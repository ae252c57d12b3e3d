#pragma once

#include "game/level_ui/onboarding/tutorial_overlay.h"
#include "game/levels/model/cat.h"

namespace lanternook {

/// Opens and closes the overlay of one lesson. Closing is immediate and always safe: it also cuts an opening short, and
/// leaves no dim panel behind.
class TutorialController : public Object {
public:
    bool IsShowing() const { return _overlay && _overlay->GetNode().IsActive(); }
    void Close();

protected:
    enum class Backdrop { None, Dim, DimAndBlocking };

    TutorialController(Ref<TutorialMonoProperties> scene, Ref<TutorialOverlay> overlay)
        : _scene(std::move(scene)), _overlay(std::move(overlay)) {}

    /// Fades the backdrop in, then shows the overlay and calls `place` and `onOpened`.
    void Show(Backdrop backdrop, const Action& place, const Action& onOpened);
    /// Undoes what the opening did to the rest of the interface.
    virtual void OnClosed() {}

    Ref<TutorialMonoProperties> _scene;
    Ref<TutorialOverlay> _overlay;

private:
    bool _isOpen = false;
    TweenHandle _opening;
};

/// A ring round a cat, which grows with the picture.
class TutorialFindCatController final : public TutorialController {
public:
    explicit TutorialFindCatController(const Ref<TutorialMonoProperties>& scene)
        : TutorialController(scene, scene->findCatTutorial) {}

    void Open(const Ref<Cat>& cat, const Action& onOpened);
};

/// A pinch, or a mouse wheel, just above a cat; in the middle of the view without one.
class TutorialZoomController final : public TutorialController {
public:
    explicit TutorialZoomController(const Ref<TutorialMonoProperties>& scene)
        : TutorialController(scene, scene->zoomCatTutorial) {}

    void Open(const Ref<Cat>& cat, const Action& onOpened);
};

/// Lifts the hint button above a panel that takes every other touch.
class TutorialHintController final : public TutorialController {
public:
    explicit TutorialHintController(const Ref<TutorialMonoProperties>& scene)
        : TutorialController(scene, scene->hintTutorial) {}

    void Open(const Action& onOpened);

private:
    void OnClosed() override;
};

class TutorialSwipeController final : public TutorialController {
public:
    explicit TutorialSwipeController(const Ref<TutorialMonoProperties>& scene)
        : TutorialController(scene, scene->swipeTutorial) {}

    void Open(const Action& onOpened) { Show(Backdrop::Dim, nullptr, onOpened); }
};

/// Lifts the goal strip above the dim panel.
class TutorialObjectiveScrollController final : public TutorialController {
public:
    explicit TutorialObjectiveScrollController(const Ref<TutorialMonoProperties>& scene)
        : TutorialController(scene, scene->objectiveScrollTutorial) {}

    void Open(const Action& onOpened);

private:
    void OnClosed() override;
};

} // namespace lanternook
