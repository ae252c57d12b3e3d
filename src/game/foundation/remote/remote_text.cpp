/*
 * Reports configuration texts that could not be parsed, once for each distinct message.
 */
#include "game/foundation/remote/remote_text.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/monetization/ads_sdk/halvo_log.h"

#include <set>

namespace lanternook {
namespace {

struct Reported {
    std::set<std::string> messages;
};

} // namespace

void ReportMalformedRemoteText(std::string_view member, std::string_view text) {
    const std::string message = Format("Remote Config Error: {} is malformed: \"{}\"", member, text);
    // The message holds both member and text, so another bad text in the same member is still
    // logged.
    if (Global<Reported>().messages.insert(message).second)
        HalvoLog::ErrorLog(message, "RemoteConfig");
}

} // namespace lanternook
