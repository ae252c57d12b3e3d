/*
 * Keeps templates in one global map by key, and beside it a set of references that are only
 * marked. A load by key ends in `LoadShipped`, which reads the file in the next frame, and the
 * template enters the map before the caller hears of it. Downloaded levels enter the same map
 * through `AddToLoadedAddressableDictionary`, so a lookup does not tell where a template came
 * from. A load by reference shares the reading but leaves the map alone.
 */
#include "game/levels/content/addressable_manager.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/packages/package_archive.h"
#include "engine/scene/node.h"
#include "game/monetization/ads_sdk/halvo_log.h"

#include <map>
#include <set>

namespace lanternook {
namespace {

constexpr std::string_view Tag = "Addressable";

struct Loaded {
    std::map<std::string, ContentTemplate> templates;
    std::set<std::string> references;
};

// The pointer leads into the map and is good only until that key is erased, so callbacks are given
// copies.
const ContentTemplate* FindHeld(const std::string& key) {
    const auto& templates = Global<Loaded>().templates;
    const auto found = templates.find(key);
    return found == templates.end() ? nullptr : &found->second;
}

std::filesystem::path ShippedFile(const std::string& key) {
    return std::filesystem::path("shipped") / key;
}

// A key outside the catalogue gives nothing without a word, while a file that throws
// `ContentError` is logged first.
std::optional<ContentTemplate> ReadShipped(const std::string& key) {
    if (!AddressableManager::IsInCatalogue(key))
        return std::nullopt;
    try {
        return ContentTemplate::Read(key, Content::Read(ShippedFile(key)));
    } catch (const ContentError& error) {
        HalvoLog::ErrorLog(Format("Cannot load addressable {}: {}", key, error.what()), Tag);
        return std::nullopt;
    }
}

void LoadShipped(const std::string& key, const TemplateCallback& onLoaded, const Action& onFailed) {
    // The file is read inside the delayed call, so neither callback can run before the load
    // function has returned.
    RunNextFrame(Unbound([key, onLoaded, onFailed = onFailed.Pinned()] {
        if (const std::optional<ContentTemplate> content = ReadShipped(key))
            onLoaded(*content);
        else
            onFailed();
    }));
}

} // namespace

// The shared pointer keeps the level alive for its holder after `ReleaseAsset` has erased the key.
std::shared_ptr<const LevelTemplate> AddressableManager::LoadedLevel(const std::string& key) {
    const ContentTemplate* const held = FindHeld(key);
    return held ? held->level : nullptr;
}

bool AddressableManager::IsAddressableObjectLoaded(const std::string& key) {
    const bool isLoaded = FindHeld(key) != nullptr;
    HalvoLog::Log(isLoaded ? "AddressableObject is loaded." : "AddressableObject is not loaded.", Tag);
    return isLoaded;
}

bool AddressableManager::IsInCatalogue(const std::string& key) {
    // With an error code to fill, a file that cannot be looked up counts as absent instead of
    // throwing. The name is checked first, so a key that fails never reaches the file system.
    std::error_code meansNo;
    return IsPlainName(key) && std::filesystem::is_regular_file(Content::Path(ShippedFile(key)), meansNo);
}

void AddressableManager::LoadAddressable(const std::string& key, const TemplateCallback& onLoaded,
                                         const Action& onFailed) {
    HalvoLog::Log("Start loading addressable " + key, Tag);
    LoadAssetGameObject(key, onLoaded, onFailed);
}

void AddressableManager::LoadAssetGameObject(const std::string& key, const TemplateCallback& onLoaded,
                                             const Action& onFailed) {
    if (FindHeld(key))
        return;
    const auto hold = [key, onLoaded = onLoaded.Pinned()](const ContentTemplate& content) {
        AddToLoadedAddressableDictionary(key, content);
        // Looks the key up again instead of passing `content` on. When two loads of a key start in
        // one frame, both read the file, the second `emplace` changes nothing, and both callers
        // get the first template.
        onLoaded(ContentTemplate(*FindHeld(key)));
    };
    LoadShipped(key, Unbound(hold), onFailed);
}

void AddressableManager::LoadAssetGameObjectAgain(const std::string& key, const TemplateCallback& onLoaded,
                                                  const Action& onFailed) {
    if (const ContentTemplate* const held = FindHeld(key))
        onLoaded(ContentTemplate(*held));
    else
        LoadAssetGameObject(key, onLoaded, onFailed);
}

void AddressableManager::AddToLoadedAddressableDictionary(const std::string& key, const ContentTemplate& content) {
    Global<Loaded>().templates.emplace(key, content);
}

void AddressableManager::ReleaseAsset(const std::string& key) {
    Global<Loaded>().templates.erase(key);
}

void AddressableManager::LoadAddressable(const AssetReference& reference, const TemplateCallback& onLoaded,
                                         const Action& onFailed) {
    if (IsAddressableLoaded(reference))
        return;
    // The mark is set only after a successful read, so a failed load can be tried again. It comes
    // before `onLoaded`, which therefore already finds the reference loaded.
    const auto mark = [key = reference.key, onLoaded = onLoaded.Pinned()](const ContentTemplate& content) {
        Global<Loaded>().references.insert(key);
        onLoaded(content);
    };
    LoadShipped(reference.key, Unbound(mark), onFailed);
}

bool AddressableManager::IsAddressableLoaded(const AssetReference& reference) {
    return Global<Loaded>().references.contains(reference.key);
}

void AddressableManager::ReleaseAddressable(const AssetReference& reference) {
    Global<Loaded>().references.erase(reference.key);
}

void AddressableManager::ReleaseAddressableInstance(const AssetReference& reference, Node& instance) {
    ReleaseAddressable(reference);
    instance.Destroy();
}

void AddressableManager::GetDownloadSize(const AssetReference&, const Delegate<void(std::int64_t)>& onKnown) {
    // Waits a frame although the answer is known, so that it arrives as late as that of a load.
    RunNextFrame(Unbound([onKnown = onKnown.Pinned()] { onKnown(0); }));
}

} // namespace lanternook
