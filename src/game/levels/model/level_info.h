#pragma once

#include "game/levels/model/cat.h"

namespace lanternook {

struct LevelData;

enum class LevelMechanicType { None, Disappear, Motion, Painting };

/// What a cell of the goal strip shows.
struct GoalSpriteData {
    int Id = 0;
    lanternook::Sprite Sprite;
    float RotationZ = 0;
};

/// The model of the level on screen, on the root of its scene objects: the picture, the cats, and the counts of finds
/// and wrong moves. `BuildLevel` makes one.
class LevelInfo final : public Component {
public:
    /// Runs once. `levelData` is the save to resume, or null. Only a daily level leaves out the cats that the remote
    /// configuration discards; the others pass `keepsAllCats`.
    void InitializeLevelInfo(const LevelData* levelData, bool keepsAllCats);
    /// Drops the progress that was restored.
    void ResetLevelData();

    /// Empty for an id that the picture does not have.
    Ref<Cat> FindCat(int catId) const;
    int CatsLeft() const { return totalCatCount - catFoundCount; }
    /// The cats that were not yet found at the start. The goal strip takes each out when its cell closes.
    std::vector<GoalSpriteData>& GetGoalSpriteDataList() { return _goalSpriteData; }

    // Each of these picks among the cats that are hiding and not hinted, and is empty when none will do. Of two that
    // are as good, the lower id wins.
    bool HasAvailableCat() const;
    Ref<Cat> GetRandomAvailableCat() const;
    Ref<Cat> GetClosestCat() const;
    Ref<Cat> GetClosestCatForRocket() const;
    Ref<Cat> GetClosestInCameraCat() const;
    Ref<Cat> GetBiggestInCameraCat() const;
    Ref<Cat> GetFirstCatTutorialCat() const;
    Ref<Cat> GetZoomTutorialCat() const { return GetFirstCatTutorialCat(); }
    Ref<Cat> GetHintTutorialCat() const { return GetFirstCatTutorialCat(); }

    /// Wrong moves cost this level no life: time won as a reward is running, or the first levels' rule reaches it.
    bool HasUnlimitedLives() const;
    /// The free lives of a new player's first levels. A daily picture counts its own lives whatever the player's
    /// level, so they never reach it.
    bool IsInUnlimitedLifeLevelRange() const;

    /// Only when the admin's switch for them is on.
    void DisplayCatClickAreas() const;

    /// The node that is panned and zoomed. It draws the picture, and the cats are its children.
    Ref<Node> backgroundTransform;
    Ref<SpriteRenderer> spriteRenderer;
    /// A cat's id is its place in this list.
    std::vector<Ref<Cat>> catDict;
    /// How far each cat's goal image is turned, by id.
    std::vector<float> itemsFullRotations;

    bool isDaily = false;
    LevelCatType levelCatType{};
    LevelMechanicType levelMechanicType = LevelMechanicType::None;
    /// Counts from 0 for a normal level.
    int levelOrder = 0;
    /// Of the stored normal level, in the other kinds of game too.
    int levelId = 0;

    int totalCatCount = 0;
    int catFoundCount = 0;
    int totalLifeCount = 0;
    int wrongMoveCount = 0;

private:
    void DiscardCats();
    bool Restore(const LevelData& levelData);
    void ShowRestoredCats();
    float DistanceFromView(const Cat& cat) const;

    std::vector<GoalSpriteData> _goalSpriteData;
};

} // namespace lanternook
