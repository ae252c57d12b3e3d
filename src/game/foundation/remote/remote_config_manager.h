#pragma once

#include "engine/core/object.h"
#include "engine/data/json.h"

namespace lanternook {

struct ServiceResult;

/// The game's one gateway to the backend's remote configuration. Making it fills `Remote()` with the defaults and
/// starts the only fetch of this run; if that fails, the defaults stay. Features read `Remote()`, not these getters.
///
/// Each getter gives the default while the backend is not ready, and when the value is missing or of the wrong form.
class RemoteConfigManager : public Object {
public:
    RemoteConfigManager();

    /// An empty text counts as missing.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    /// The same, but the value is not logged.
    std::string GetSecretString(std::string_view key, std::string_view defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    /// Reads numbers joined by ",". A piece that is no number becomes 0.
    std::vector<int> GetIntArray(std::string_view key, std::string_view defaultValue) const;

    /// The fetched JSON replaces the default whole: a member that it lacks is zero.
    template <class T>
    T GetData(std::string_view key, std::string_view defaultJson) const {
        T data{};
        ReadData(key, defaultJson, Unbound([&data](const Json& json) { data = FromJsonValue<T>(json); }));
        return data;
    }

private:
    void OnFetched(const ServiceResult& result);
    void OnActivated(const ServiceResult& result);
    void FetchComplete();
    void ReadData(std::string_view key, std::string_view defaultJson, const Delegate<void(const Json&)>& read) const;
};

} // namespace lanternook
