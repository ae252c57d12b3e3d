/*
 * Finds where a finger should land in the level on screen, by laying a grid of points over a
 * rectangle and taking the first that passes a test. SpotOn searches one cat's click area and
 * EmptySpot the whole view, and both ask IsOnOpenPicture whether a tap there reaches the picture.
 * Answers come from the camera as it stands, so they go stale once it moves.
 */
#include "drive/level_sight.h"

#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "game/levels/model/level_builder.h"
#include "game/levels/modules/game_module_initializer.h"

namespace lanternook {
namespace {

/// The first point of a grid over `area`, from the middle outwards, that `suits`.
std::optional<Vec2> Search(const Rect& area, auto suits) {
    // Nine by nine points, each in the middle of its cell: column 4 lies 4/9 of the width from the
    // centre, short of the edge at 1/2.
    constexpr int Reach = 4;
    std::vector<Vec2> points;
    for (int row = -Reach; row <= Reach; ++row)
        for (int column = -Reach; column <= Reach; ++column)
            points.push_back(area.Center() + area.Size() * Vec2{float(column), float(row)} / (2 * Reach + 1));
    // Stable, so points equally far from the middle keep their row order and the same view gives
    // the same answer.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, area.Center()); });
    const auto spot = std::ranges::find_if(points, suits);
    return spot == points.end() ? std::nullopt : std::optional(*spot);
}

bool IsOnOpenPicture(Vec2 point) {
    const Camera& camera = Camera::Main();
    if (!camera.PixelRect().Contains(point) || BoxCollider::At(camera.ScreenToWorld(point), ObstacleLayer))
        return false;
    // The onboarding's overlay lets a tap through to its cat.
    const GameState* const state = LevelSight::State();
    return (state && state->Is(GameStateType::TUTORIAL_FINDCAT)) || !HitTest(point);
}

// The click area is in the background's own space, so it passes through the world to the screen.
Rect ClickAreaOnScreen(const Cat& cat, const LevelInfo& level) {
    return (Camera::Main().ToScreen() * level.backgroundTransform->ToWorld()).Bounds(cat.clickArea);
}

} // namespace

Ref<LevelInfo> LevelSight::Level() {
    Ref<LevelInfo> newest;
    // The last match wins when several children hold a level.
    for (const Ref<Node>& node : Scene::Root().Children())
        if (auto* const level = node->FindComponent<LevelInfo>())
            newest = level;
    return newest;
}

const GameState* LevelSight::State() {
    const Node* const world = Scene::Root().Find("levelWorld");
    return world ? world->GetComponent<GameModuleInitializer>().GetGameState().get() : nullptr;
}

Vec2 LevelSight::OnScreen(const Cat& cat) {
    return Camera::Main().WorldToScreen(cat.GetNode().Position());
}

std::optional<Vec2> LevelSight::SpotOn(const Cat& cat, const LevelInfo& level) {
    return Search(ClickAreaOnScreen(cat, level), [&](Vec2 point) {
        // The comparison is strict, so the cat itself never rules a point out.
        const auto isNearer = [&](const Ref<Cat>& other) {
            return other->IsHiding() && Distance(point, OnScreen(*other)) < Distance(point, OnScreen(cat));
        };
        return IsOnOpenPicture(point) && std::ranges::none_of(level.catDict, isNearer);
    });
}

std::optional<Vec2> LevelSight::EmptySpot(const LevelInfo& level) {
    return Search(Camera::Main().PixelRect(), [&](Vec2 point) {
        // Asks IsShown where SpotOn asks IsHiding.
        const auto isThere = [&](const Ref<Cat>& cat) {
            return cat->IsShown() && ClickAreaOnScreen(*cat, level).Contains(point);
        };
        return IsOnOpenPicture(point) && std::ranges::none_of(level.catDict, isThere);
    });
}

} // namespace lanternook
