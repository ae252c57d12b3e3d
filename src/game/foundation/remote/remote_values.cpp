/*
 * Fills the shared RemoteValues and hands it out. Both fills walk the same table and write
 * straight into the global object, so a reference taken from Remote() earlier sees the new values.
 * A separate copy of the defaults stays untouched by any fetch.
 */
#include "game/foundation/remote/remote_values.h"

#include "engine/core/global.h"
#include "game/foundation/remote/remote_config_manager.h"
#include "game/foundation/remote/remote_table.h"

namespace lanternook {
namespace {

// Every default has to parse: unlike in GetData, nothing here catches a JsonError.
void FillWithDefaults(RemoteValues& values) {
    ForEachRemoteValue(
        values, []<class T, class Default>(std::string_view, T& field, const Default& builtIn, const Meant& = {}) {
            // Tested first because a secret's field is itself a std::string, to which the
            // SecretText wrapper cannot be assigned.
            if constexpr (std::same_as<Default, SecretText>)
                field = builtIn.text;
            else if constexpr (std::same_as<T, std::string> || std::is_integral_v<T>)
                field = builtIn;
            else
                field = FromJson<T>(builtIn);
        });
}

// A type of its own, so that Global keeps it apart from the RemoteValues that a fetch overwrites.
struct BuiltInValues : RemoteValues {
    BuiltInValues() { FillWithDefaults(*this); }
};

} // namespace

void RemoteValues::Initialize(const RemoteConfigManager& config) {
    const auto read = [&]<class T, class Default>(std::string_view key, T& field, const Default& builtIn,
                                                  const Meant& meant = {}) {
        if constexpr (std::same_as<Default, SecretText>)
            field = config.GetSecretString(key, builtIn.text);
        else if constexpr (std::same_as<T, std::string>)
            field = config.GetString(key, builtIn);
        else if constexpr (std::same_as<T, bool>)
            field = config.GetBool(key, builtIn);
        else if constexpr (std::same_as<T, int>)
            field = config.GetInt(key, builtIn, meant);
        else
            field = config.GetData<T>(key, builtIn, meant);
    };
    ForEachRemoteValue(Global<RemoteValues>(), read);
}

void RemoteValues::InitializeDefaults() {
    FillWithDefaults(Global<RemoteValues>());
}

const RemoteValues& RemoteValues::BuiltIn() {
    return Global<BuiltInValues>();
}

const RemoteValues& Remote() {
    return Global<RemoteValues>();
}

} // namespace lanternook
