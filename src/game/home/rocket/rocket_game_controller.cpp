#include "game/home/rocket/rocket_game_controller.h"

#include "engine/world/camera.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rocket/rocket_manager.h"
#include "game/home/rocket/rocket_script.h"
#include "game/level_ui/onboarding/tutorial_manager.h"

namespace lanternook {
namespace {

constexpr int MostRocketsPerLevel = 3;
constexpr float SecondsBetweenLaunches = 0.75f;

} // namespace

RocketGameController::RocketGameController(const GameLogicModuleProperties& properties) : LevelController(properties) {
    On<LevelCreatedEvent>(Bind(&RocketGameController::OnLevelCreate));
    On<LevelStartAnimationFinishedEvent>(Bind(&RocketGameController::OnLevelStartAnimationFinished));
    On<RocketTutorialFinishedEvent>(Bind(&RocketGameController::RocketSequence));
}

void RocketGameController::Destruct() {
    DestroyOldRockets();
    LevelController::Destruct();
}

void RocketGameController::OnLevelCreate() {
    DestroyOldRockets();
    _isNewLevel = _levelInfo->catFoundCount <= 0;
    GlobalBus().Fire<RocketHolderStatusEvent>({HasRocketsForLevel()});
    // The logic module is about to set LEVELSTART, so this has to come after it.
    if (HasRocketsForLevel())
        RunNextFrame(Bind([this] { State().ChangeTo(GameStateType::ROCKET_ANIMATION); }));
}

bool RocketGameController::HasRocketsForLevel() const {
    return _isNewLevel && !_levelInfo->isDaily && RocketManager::HasRocketsToFire();
}

void RocketGameController::OnLevelStartAnimationFinished() {
    if (!HasRocketsForLevel() || !AllowsLaunch())
        return;
    if (RocketManager::IsRocketTutorialAvailable() && !TutorialManager::IsInGameTutorialPanelActive()) {
        PlayerPrefsManager::SetRocketTutorial(1);
        GlobalBus().Fire<RocketTutorialWillBeOpenedEvent>();
    } else {
        RocketSequence();
    }
}

void RocketGameController::RocketSequence() {
    const int count = std::min(PlayerPrefsManager::GetRocketCount(), MostRocketsPerLevel);
    if (count <= 0)
        return;
    DestroyOldRockets();
    State().ChangeTo(GameStateType::ROCKET_ANIMATION);

    // The picture stands still while rockets fly, so each rocket's cat is known now. All of them are stored as found,
    // with the rockets that pay for them, before the first takes off: a game stopped during the volley starts again
    // with all of it, as if the flights had landed. A rocket without a cat is neither fired nor paid.
    _rocketsShown = PlayerPrefsManager::GetRocketCount();
    std::vector<Ref<Cat>> targets;
    int paid = 0;
    for (int index = 0; index < count; ++index) {
        const Ref<Cat> inView = _levelInfo->GetBiggestInCameraCat();
        const Ref<Cat> target = inView ? inView : _levelInfo->GetClosestCatForRocket();
        if (target) {
            PlayerPrefsManager::DecreaseRocketCount();
            ++paid;
            GlobalBus().Fire<RocketCatFoundEvent>({target});
            // Marked now, so that the next rocket picks another.
            target->CatFoundWithoutAnimation();
        }
        targets.push_back(target);
    }
    if (paid > 0)
        LocalBus().Fire<StockSpentEvent>({.rockets = paid});
    _volley = FireVolley(std::move(targets)).Start();
}

Routine RocketGameController::FireVolley(std::vector<Ref<Cat>> targets) {
    for (int index = 0; index < std::ssize(targets); ++index) {
        co_await Seconds{index == 0 ? 0 : SecondsBetweenLaunches};
        const bool isLastOne = index == std::ssize(targets) - 1;
        if (targets[index])
            Launch(targets[index], index == 0, isLastOne);
        else if (isLastOne)
            EndVolley();
    }
}

void RocketGameController::Launch(const Ref<Cat>& target, bool isFirstOne, bool isLastOne) {
    auto& script = SceneParts().rocketPrefab.Instantiate<RocketScript>(SceneParts().rocketParent);
    Node& rocket = script.GetNode();
    rocket.SetParent(SceneParts().rocketAnimationHolderTransform);
    _createdRockets.emplace_back(rocket);

    // The counter drops as each rocket takes off; the stock was paid with the volley.
    const Action takeOff = Bind([this, isLastOne] {
        --_rocketsShown;
        AnnounceUse(isLastOne);
    });
    script.RocketAppearAnimation(Camera::Main().WorldToScreen(target->GetNode().Position()), takeOff,
                                 Bind(&RocketGameController::OnHit, Shot{target, rocket, isLastOne}), isFirstOne);
    if (isFirstOne)
        AnnounceUse(isLastOne);
}

void RocketGameController::AnnounceUse(bool isLastOne) const {
    GlobalBus().Fire<RocketUsedEvent>({isLastOne, GameType::NORMAL, _rocketsShown});
}

void RocketGameController::OnHit(const Shot& shot) {
    GlobalBus().Fire<CatFoundEvent>({shot.target, _levelInfo->CatsLeft() == 1, GameType::NORMAL, true});
    shot.target->CatFound();
    shot.rocket->Destroy();
    GlobalBus().Fire<RocketHitEvent>();
    if (shot.isLastOne)
        EndVolley();
}

void RocketGameController::EndVolley() const {
    if (!State().Is(GameStateType::LEVELEND))
        State().ChangeTo(GameStateType::IDLE);
}

void RocketGameController::DestroyOldRockets() {
    _volley.Stop();
    for (const Ref<Node>& rocket : std::exchange(_createdRockets, {})) {
        KillTweens(rocket);
        if (rocket)
            rocket->Destroy();
    }
}

} // namespace lanternook
