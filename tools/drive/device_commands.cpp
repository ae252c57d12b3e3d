/*
 * Hands a `set` command's members to the device script, and copies the logged calls and stored
 * preferences into the reply.
 */
#include "device/local/call_log.h"
#include "device/local/script.h"
#include "drive/commands.h"
#include "engine/storage/preferences.h"

namespace lanternook::commands {

void Set(const Arguments& arguments, Reply&) {
    DeviceScript::Get().Set(arguments.All());
}

void Calls(const Arguments&, Reply& reply) {
    Json::List calls;
    for (const DeviceCall& call : CallLog::Take())
        calls.emplace_back(Json::Map{{"kind", call.kind}, {"name", call.name}, {"params", call.params}});
    reply["calls"] = std::move(calls);
}

void Prefs(const Arguments&, Reply& reply) {
    Json::Map prefs;
    // The lambda is instantiated for each type a preference can hold, so Json must be
    // constructible from all of them.
    for (const auto& [key, value] : Preferences::All())
        prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
    reply["prefs"] = std::move(prefs);
}

} // namespace lanternook::commands
