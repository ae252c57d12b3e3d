#pragma once

#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// Keeps one record as JSON text under one preference key. The record describes its fields for `JsonFields`.
template <class T>
class PlayerPrefsSerializedDataHandler {
public:
    /// `longest` is more than the game ever writes of the record.
    PlayerPrefsSerializedDataHandler(std::string_view prefKey, std::size_t longest)
        : _key(prefKey), _longest(longest) {}

    /// Text that is not the JSON of a `T`, or longer than the game writes, counts as no record, so that a damaged save
    /// can neither fail every load nor take all the memory there is.
    std::optional<T> Load() const {
        const std::string text = StoredText(_key, _longest + 1);
        if (text.size() > _longest)
            return std::nullopt;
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
    std::size_t _longest;
};

} // namespace lanternook
