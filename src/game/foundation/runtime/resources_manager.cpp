/*
 * Turns a bare name into a content path and checks that it exists before loading.
 */
#include "game/foundation/runtime/resources_manager.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"

namespace lanternook {

Prefab ResourcesManager::GetPrefab(std::string_view name) {
    const std::string path = Format("Prefabs/{}", name);
    return Prefab::Exists(path) ? Prefab::Named(path) : Prefab();
}

std::string ResourcesManager::ReadData(std::string_view name) {
    const std::string path = Format("data/{}.json", name);
    // JSON's null makes `GetScriptableObject` return an empty optional for a missing file.
    return exists(Content::Path(path)) ? Content::Read(path) : "null";
}

} // namespace lanternook
