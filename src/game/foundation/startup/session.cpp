/*
 * Keeps two pieces of state for the whole run, each made on first use: the answer about the day's
 * first session, and the launch flags.
 */
#include "game/foundation/startup/session.h"

#include "engine/core/global.h"
#include "engine/core/wall_clock.h"
#include "game/foundation/prefs/player_prefs_manager.h"

namespace lanternook {
namespace {

struct Session {
    Session() {
        const std::string today = WallClock::Now().ToString("d,M,yyyy");
        // Compared before today is stored, or the answer would always be false.
        isDayFirstSession = PlayerPrefsManager::GetLastActiveDay() != today;
        PlayerPrefsManager::SetLastActiveDay(today);
    }

    bool isDayFirstSession;
};

} // namespace

bool SessionManager::isDayFirstSession() {
    return Global<Session>().isDayFirstSession;
}

Launch& Launch::Get() {
    return Global<Launch>();
}

} // namespace lanternook
