#pragma once

#include "game/levels/modules/level_controller.h"

#include <limits>

namespace lanternook {

struct TutorialFindCatEventProperties;

/// Turns a short tap on the picture into a found cat or a wrong move. It only watches the input, so panning and zooming
/// see the same fingers.
class TapToFindController : public LevelController {
protected:
    /// What differs between the kinds of game.
    struct Rules {
        /// As the find event gives it.
        GameType gameType = GameType::NORMAL;
        /// Has its own event, and takes no notice of the first level's onboarding.
        bool isDaily = false;
        /// Takes taps while the level opens, punishes one on an obstacle, and leaves the found look to the level.
        bool isHardLevelEvent = false;
    };

    TapToFindController(const GameLogicModuleProperties& properties, Rules rules);

    /// For this long after a wrong move, in seconds, another does not count.
    virtual float GraceTime() const { return 1; }

private:
    struct Hit {
        Ref<Cat> hiding;
        Ref<Cat> alreadyFound;
    };

    void OnLevelCreate();
    void OnTutorialFindCatEvent(const TutorialFindCatEventProperties& tutorial);
    void AllowCollecting() const;

    void CheckCatFind(float deltaTime);
    bool IsListening() const;
    void OnPress();
    bool IsReleaseATap();
    void OnTap(Vec2 point);
    Hit HitTest(Vec2 point) const;
    void Find(Cat& cat);
    void Miss(Vec2 point);

    Rules _rules;
    bool _isLevelComplete = false;
    float _secondsSinceWrongMove = std::numeric_limits<float>::infinity();
    bool _forgivesNextMiss = false;

    Vec2 _pressScreenPosition;
    bool _isClickOverUI = false;
    bool _wasMultiTouch = false;

    Ref<Cat> _tutorialTargetCat;
    bool _isTutorialTargetReady = false;
};

/// For normal levels.
class GlimmerlyFindCatController final : public TapToFindController {
public:
    explicit GlimmerlyFindCatController(const GameLogicModuleProperties& properties)
        : TapToFindController(properties, {.gameType = GameType::GLIMMERLY}) {}

    /// The debug options change it.
    static float& WrongMoveTimeThresholdInSeconds();

private:
    float GraceTime() const override { return WrongMoveTimeThresholdInSeconds(); }
};

class DailyFindCatController final : public TapToFindController {
public:
    explicit DailyFindCatController(const GameLogicModuleProperties& properties)
        : TapToFindController(properties, {.isDaily = true}) {}
};

/// For the weekly event's levels.
class FindCatController final : public TapToFindController {
public:
    explicit FindCatController(const GameLogicModuleProperties& properties)
        : TapToFindController(properties, {.isHardLevelEvent = true}) {}
};

} // namespace lanternook
