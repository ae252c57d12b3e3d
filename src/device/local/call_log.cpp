/*
 * Collects outgoing calls in one shared list until Take empties it.
 */
#include "device/local/call_log.h"

#include "device/local/script.h"
#include "engine/core/global.h"

namespace lanternook {
namespace {

struct LoggedCalls {
    std::vector<DeviceCall> list;
};

} // namespace

void CallLog::Add(DeviceCall call) {
    // With a player nothing is kept, so the list does not grow through a long session.
    if (!DeviceScript::Get().hasPlayer)
        Global<LoggedCalls>().list.push_back(std::move(call));
}

std::vector<DeviceCall> CallLog::Take() {
    return std::exchange(Global<LoggedCalls>().list, {});
}

std::vector<DeviceCall> CallLog::Take(std::string_view kind) {
    // Empties the whole list: calls of other kinds are dropped, not left for the next Take.
    std::vector<DeviceCall> calls = Take();
    std::erase_if(calls, [kind](const DeviceCall& call) { return call.kind != kind; });
    return calls;
}

Json::Map ToJsonMap(const ServiceParameters& parameters) {
    Json::Map members;
    for (const auto& [name, value] : parameters)
        members[name] = std::visit([](const auto& held) { return Json(held); }, value);
    return members;
}

} // namespace lanternook
