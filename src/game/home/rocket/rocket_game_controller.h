#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Fires up to three of the player's rockets at the start of a fresh level, each of which finds a cat. A daily level
/// gets none.
class RocketGameController : public LevelController {
public:
    explicit RocketGameController(const GameLogicModuleProperties& properties);
    void Destruct() override;

protected:
    /// A kind of game may keep its rockets on the button.
    virtual bool AllowsLaunch() const { return true; }

private:
    struct Shot {
        Ref<Cat> target;
        Ref<Node> rocket;
        bool isLastOne = false;
    };

    void OnLevelCreate();
    bool HasRocketsForLevel() const;
    void OnLevelStartAnimationFinished();
    void RocketSequence();
    Routine FireVolley(std::vector<Ref<Cat>> targets);
    void Launch(const Ref<Cat>& target, bool isFirstOne, bool isLastOne);
    void AnnounceUse(bool isLastOne) const;
    void OnHit(const Shot& shot);
    void EndVolley() const;
    void DestroyOldRockets();

    bool _isNewLevel = false;
    /// The counter's count while a volley flies.
    int _rocketsShown = 0;
    RoutineHandle _volley;
    std::vector<Ref<Node>> _createdRockets;
};

} // namespace lanternook
