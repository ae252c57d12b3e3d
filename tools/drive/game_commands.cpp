#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "drive/level_sight.h"
#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/world/camera.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/service_locator.h"

namespace lanternook::commands {
namespace {

/// How long `find` goes on, in seconds of the game, without finding a cat.
constexpr double Patience = 20;
constexpr double SecondsBetweenTries = 0.25;
constexpr double DragSeconds = 0.15;
/// Long enough for the picture not to glide.
constexpr double RestSeconds = 0.2;
/// Zooming in brings a cat at the picture's edge out from under a button.
constexpr float PinchSpread = 200;

LevelInfo& RequireLevel() {
    const Ref<LevelInfo> level = LevelSight::Level();
    if (!level)
        throw CommandError("no level is being played");
    return *level;
}

bool TakesTaps() {
    const GameState* const state = LevelSight::State();
    if (!state || !state->Is(GameStateType::IDLE, GameStateType::TUTORIAL_FINDCAT) || state->isTutorialCameraPanning)
        return false;
    // Popups and panels cover the picture without changing the state.
    return LevelSight::EmptySpot(RequireLevel()).has_value();
}

/// Nearest to the middle of the view first.
std::vector<Ref<Cat>> HidingCats(const LevelInfo& level) {
    std::vector<Ref<Cat>> cats = level.catDict;
    std::erase_if(cats, [](const Ref<Cat>& cat) { return !cat->IsHiding(); });
    std::ranges::stable_sort(cats, {}, [](const Ref<Cat>& cat) { return cat->GetNode().Position().Length(); });
    return cats;
}

void BringIntoView(const Cat& cat) {
    const std::optional<Vec2> grip = LevelSight::EmptySpot(RequireLevel());
    if (!grip)
        return;
    const Rect view = Camera::Main().PixelRect();
    const Vec2 before = LevelSight::OnScreen(cat);
    Gestures::Drag(*grip, view.Clamp(*grip + view.Center() - before), DragSeconds, RestSeconds);
    if (Distance(before, LevelSight::OnScreen(cat)) < 1)
        Gestures::Pinch(*grip, PinchSpread);
}

/// One tap, or one move towards a tap.
bool TryToFind(const std::vector<Ref<Cat>>& cats) {
    for (const Ref<Cat>& cat : cats) {
        const std::optional<Vec2> spot = LevelSight::SpotOn(*cat, RequireLevel());
        if (!spot)
            continue;
        Gestures::Tap(*spot);
        // Only the onboarding refuses a cat, and then it wants another that is in view.
        if (!cat || cat->IsFound())
            return true;
    }
    if (cats.front() && LevelSight::State() && LevelSight::State()->Is(GameStateType::IDLE))
        BringIntoView(*cats.front());
    return false;
}

/// Does what a lesson that lets no cat be found is waiting for. Taps stand in for the pinch.
void FollowLesson() {
    const GameState* const state = LevelSight::State();
    const Rect view = Camera::Main().PixelRect();
    if (state && state->Is(GameStateType::TUTORIAL_ZOOM, GameStateType::TUTORIAL_HINT))
        Gestures::Tap(view.Center());
    else if (state && state->Is(GameStateType::TUTORIAL_SWIPE))
        Gestures::Drag(view.Center(), view.Center() + view.Size() / 8, DragSeconds, RestSeconds);
}

/// False when no cat is left.
bool FindNext() {
    const double deadline = Time::Elapsed(Clock::Real) + Patience;
    for (; Time::Elapsed(Clock::Real) < deadline; Driver::Wait(SecondsBetweenTries)) {
        const std::vector<Ref<Cat>> cats = HidingCats(RequireLevel());
        if (cats.empty())
            return false;
        FollowLesson();
        if (TakesTaps() && TryToFind(cats))
            return true;
    }
    const GameState* const state = LevelSight::State();
    throw CommandError(Format("no cat can be reached in the state {}", state ? EnumName(state->currentGameState) : ""));
}

Json Sighting(const Cat& cat) {
    const Vec2 position = LevelSight::OnScreen(cat);
    return Json::Map{{"id", cat.GetCollectItemId()},
                     {"x", position.x},
                     {"y", position.y},
                     {"found", cat.IsFound()},
                     {"hinted", cat.IsCatHinted()}};
}

} // namespace

void Find(const Arguments& arguments, Reply& reply) {
    const std::optional<int> count = arguments.Find<int>("count");
    int found = 0;
    while ((!count || found < *count) && FindNext())
        ++found;
    reply["found"] = found;
}

void Miss(const Arguments&, Reply&) {
    const std::optional<Vec2> spot = LevelSight::EmptySpot(RequireLevel());
    if (!spot)
        throw CommandError("the picture cannot be reached");
    Gestures::Tap(*spot);
}

void SeeGame(Reply& reply) {
    const GameState* const state = LevelSight::State();
    reply["state"] = state ? Json(std::string(EnumName(state->currentGameState))) : Json();

    reply["popups"] = Json::List();
    if (const auto* const popups = ServiceLocator::FindService<IPopupManager>())
        for (const std::string& name : popups->OpenedPopups())
            reply["popups"].Add(name);

    reply["cats"] = Json::List();
    if (const Ref<LevelInfo> level = LevelSight::Level())
        for (const Ref<Cat>& cat : level->catDict)
            if (cat->IsShown() || cat->IsFound())
                reply["cats"].Add(Sighting(*cat));
}

} // namespace lanternook::commands
