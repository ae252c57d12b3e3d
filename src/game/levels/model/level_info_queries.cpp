#include "engine/core/random.h"
#include "game/levels/model/level_info.h"

#include <cmath>

namespace lanternook {
namespace {

/// Cats lower than this in the picture are spared by rockets.
constexpr float LowestRocketTarget = -10;

bool IsAvailable(const Ref<Cat>& cat) {
    return cat->IsHiding() && !cat->IsCatHinted();
}

bool IsInRocketRange(const Cat& cat) {
    return cat.catPosition.y >= LowestRocketTarget;
}

/// The available cat with the lowest `cost` among those that `qualify`.
Ref<Cat> Best(const std::vector<Ref<Cat>>& cats, auto qualifies, auto cost) {
    Ref<Cat> best;
    for (const Ref<Cat>& cat : cats)
        if (IsAvailable(cat) && std::invoke(qualifies, *cat) && (!best || cost(*cat) < cost(*best)))
            best = cat;
    return best;
}

} // namespace

Ref<Cat> LevelInfo::FindCat(int catId) const {
    return catId >= 0 && catId < std::ssize(catDict) ? catDict[catId] : nullptr;
}

bool LevelInfo::HasAvailableCat() const {
    return std::ranges::any_of(catDict, IsAvailable);
}

Ref<Cat> LevelInfo::GetRandomAvailableCat() const {
    std::vector<Ref<Cat>> available;
    std::ranges::copy_if(catDict, std::back_inserter(available), IsAvailable);
    return available.empty() ? nullptr : Random::Shared().Pick(available);
}

Ref<Cat> LevelInfo::GetClosestCat() const {
    return Best(catDict, &Cat::IsHiding, [this](const Cat& cat) { return DistanceFromView(cat); });
}

Ref<Cat> LevelInfo::GetClosestCatForRocket() const {
    return Best(catDict, IsInRocketRange, [this](const Cat& cat) { return DistanceFromView(cat); });
}

Ref<Cat> LevelInfo::GetClosestInCameraCat() const {
    return Best(catDict, &Cat::IsCatSeenByCamera, [this](const Cat& cat) { return DistanceFromView(cat); });
}

Ref<Cat> LevelInfo::GetBiggestInCameraCat() const {
    const auto isGoodTarget = [](const Cat& cat) {
        return IsInRocketRange(cat) && cat.IsCatSeenByCameraForAllBounds();
    };
    // Measured in depth too, so that of two cats of nearly one size the smaller, with its larger margin, may win.
    const auto cost = [](const Cat& cat) {
        return -std::hypot(cat.clickArea.Width(), cat.clickArea.Height(), cat.ClickAreaMargin());
    };
    return Best(catDict, isGoodTarget, cost);
}

Ref<Cat> LevelInfo::GetFirstCatTutorialCat() const {
    const Ref<Cat> inView = GetClosestInCameraCat();
    return inView ? inView : GetClosestCat();
}

// This is the middle of the view only at a scale of 1, which is near enough for choosing a cat.
float LevelInfo::DistanceFromView(const Cat& cat) const {
    const Vec2 focus = -backgroundTransform->LocalPosition() * backgroundTransform->Scale().x;
    return Distance(focus, cat.GetNode().LocalPosition());
}

} // namespace lanternook
