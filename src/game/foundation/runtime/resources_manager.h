#pragma once

#include "engine/data/json.h"
#include "engine/scene/prefab.h"

namespace lanternook {

/// Finds the game's built-in templates and data by name. What is not there comes back empty.
class ResourcesManager {
public:
    /// content/screens/Prefabs/`name`.xml
    static Prefab GetPrefab(std::string_view name);

    /// content/data/`name`.json
    template <class T>
    static std::optional<T> GetScriptableObject(std::string_view name) {
        return FromJson<std::optional<T>>(ReadData(name));
    }

private:
    static std::string ReadData(std::string_view name);
};

} // namespace lanternook
