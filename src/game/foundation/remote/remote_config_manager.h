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
    /// A number outside `meant` counts as the wrong form.
    int GetInt(std::string_view key, int defaultValue, const Meant& meant = {}) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    /// Reads numbers joined by ",". A piece that is no number becomes 0.
    std::vector<int> GetIntArray(std::string_view key, std::string_view defaultValue) const;

    /// The fetched JSON replaces the default whole: a member that it lacks is zero. But a member of the wrong form, or
    /// one that cannot be meant, keeps its built-in value, with a warning; so does the whole value when it is no JSON.
    template <class T>
    T GetData(std::string_view key, std::string_view defaultJson, const Meant& meant = {}) const {
        T data{};
        try {
            data = FromJson<T>(defaultJson);
        } catch (const JsonError& error) {
            ReportBrokenDefault(key, error);
        }
        if (const std::optional<Json> fetched = ReadData(key, defaultJson)) {
            std::vector<std::string> junk;
            MendFromJson(*fetched, data, meant, std::string(key), junk);
            ReportJunk(junk);
        }
        return data;
    }

private:
    void OnFetched(const ServiceResult& result);
    void OnActivated(const ServiceResult& result);
    void FetchComplete();
    /// The fetched JSON, when there is one and it is not null.
    std::optional<Json> ReadData(std::string_view key, std::string_view defaultJson) const;
    static void ReportBrokenDefault(std::string_view key, const JsonError& error);
    static void ReportJunk(const std::vector<std::string>& junk);
};

} // namespace lanternook
