#pragma once

#include "engine/data/json.h"
#include "engine/storage/preferences.h"

namespace lanternook {

/// Keeps one record as JSON text under one preference key. The record describes its fields for `JsonFields`.
template <class T>
class PlayerPrefsSerializedDataHandler {
public:
    explicit PlayerPrefsSerializedDataHandler(std::string_view prefKey) : _key(prefKey) {}

    /// Text that is not the JSON of a `T` counts as no record, so that a damaged save cannot fail every load.
    std::optional<T> Load() const {
        const std::string text = Preferences::GetString(_key);
        try {
            return text.empty() ? std::nullopt : FromJson<std::optional<T>>(text);
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    void Save(const T& data) const { Preferences::SetString(_key, ToJson(data)); }
    void Delete() const { Preferences::DeleteKey(_key); }
    bool SaveExists() const { return Load().has_value(); }

private:
    std::string _key;
};

} // namespace lanternook
