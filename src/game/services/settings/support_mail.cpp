/*
 * Builds a mailto link whose body opens with blank lines for the player and goes on with progress,
 * device and account details.
 */
#include "game/services/settings/support_mail.h"

#include "device/device.h"
#include "device/device_info.h"
#include "device/settings.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "game/foundation/prefs/player_prefs_manager.h"

namespace lanternook {

std::string SupportMailAddress(const std::string& userId) {
    constexpr std::size_t LinesToWriteOn = 10;
    const DeviceInfo& device = Device::Info();

    // The parentheses matter: they make ten newlines, while braces would make a string of two
    // characters.
    std::string body(LinesToWriteOn, '\n');
    body +=
        Format("Level: {}\nLegendary Level: {}\nEndless Legendary Level: {}\n", PlayerPrefsManager::GetNormalLevel(),
               PlayerPrefsManager::GetLegendaryLevel(), PlayerPrefsManager::GetLegendaryLoopLevel());
    body += Format("{}\n{}\n{}\n{}\nv.{}\n", device.Model(), device.UniqueId(), device.OperatingSystem(),
                   device.SystemLanguage(), device.AppVersion());
    if (!userId.empty())
        body += "ID: " + userId;

    // Each part is encoded by itself, since a raw newline, & or ? inside it would break the link,
    // while the separators have to stay plain.
    return Format("mailto:{}?subject={}&body={}", Http::PercentEncode(Settings::Get().supportAddress),
                  Http::PercentEncode("Glimmerly Support Mail"), Http::PercentEncode(body));
}

} // namespace lanternook
