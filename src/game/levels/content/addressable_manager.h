#pragma once

#include "game/levels/content/content_template.h"

#include <cstdint>

namespace lanternook {

class Node;

/// Names a template that comes with the game, for a holder that loads it later.
struct AssetReference {
    std::string key;
};

/// Loads the templates that come with the game, and holds every template that is ready for play, shipped or
/// downloaded, under its key. A load answers in the next frame.
class AddressableManager {
public:
    /// The held level of that key, which a level's scene objects are built from; null when it is not held.
    static std::shared_ptr<const LevelTemplate> LoadedLevel(const std::string& key);
    static bool IsAddressableObjectLoaded(const std::string& key);
    /// Whether a package of that name comes with the game.
    static bool IsInCatalogue(const std::string& key);

    // For a key that is already held the first two run neither callback, and the third runs `onLoaded` at once.
    static void LoadAddressable(const std::string& key, const TemplateCallback& onLoaded = {},
                                const Action& onFailed = {});
    static void LoadAssetGameObject(const std::string& key, const TemplateCallback& onLoaded, const Action& onFailed);
    static void LoadAssetGameObjectAgain(const std::string& key, const TemplateCallback& onLoaded,
                                         const Action& onFailed);

    /// A key that is held keeps its first template.
    static void AddToLoadedAddressableDictionary(const std::string& key, const ContentTemplate& content);
    /// A level on screen keeps its pictures for as long as it needs them.
    static void ReleaseAsset(const std::string& key);

    /// Only marks the reference as loaded: the template is the caller's to keep. Does nothing for a marked one.
    static void LoadAddressable(const AssetReference& reference, const TemplateCallback& onLoaded = {},
                                const Action& onFailed = {});
    static bool IsAddressableLoaded(const AssetReference& reference);
    static void ReleaseAddressable(const AssetReference& reference);
    static void ReleaseAddressableInstance(const AssetReference& reference, Node& instance);
    /// Always 0, since all of the catalogue is on the device.
    static void GetDownloadSize(const AssetReference& reference, const Delegate<void(std::int64_t)>& onKnown);
};

} // namespace lanternook
