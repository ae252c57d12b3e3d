#pragma once

#include "engine/scene/node.h"
#include "game/levels/content/addressable_manager.h"

namespace lanternook {

class LevelInfo;
struct LevelData;

/// Puts one level at a time into the scene, from the content that is loaded. When that content is missing it starts to
/// load it, and gives nothing.
class LevelCreator {
public:
    /// The level that the record is played in: the one its order plays, or the one that an unpaid win was found in,
    /// while that one's picture is held.
    static int LevelIdOf(const LevelData& levelData);
    static bool IsLoaded(const LevelData& levelData);

    Ref<LevelInfo> CreateLevel(const LevelData& levelData);
    Ref<LevelInfo> CreateDailyLevel();
    Ref<LevelInfo> CreateHardLevel();
    void DestroyOldLevel();

private:
    using Loader = void (*)(const Action&, const Action&, const Action&);

    Ref<LevelInfo> Create(const std::string& key, Loader load);

    Ref<Node> _currentLevel;
};

/// Shows one of a fixed list of shipped levels, outside any game.
class AdressableLevelCreator final : public Component {
public:
    void CreateLevel(int index);
    void DestroyLevel();
    void ReleaseAll() const;

    std::vector<AssetReference> levels;

private:
    Ref<Node> _currentLevel;
};

/// The way out when there is no level to play: back to the home screen, with a report of `reason`.
void ReloadWithoutLevel(const std::string& reason);

} // namespace lanternook
