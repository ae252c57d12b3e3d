#pragma once

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/home/rewards/reward_info.h"
#include "game/levels/sections/section_manager.h"
#include "support/game_test.h"

namespace lanternook {

inline void PrintTo(const RewardInfo& reward, std::ostream* out) {
    *out << reward.ToString();
}

/// A player in Berlin on Wednesday 16 December 2026, whose sections are built from the built-in values.
class RulesTest : public GameTest {
protected:
    using Prefs = PlayerPrefsManager;

    RulesTest() {
        WallClock::SetTimeZone("Europe/Berlin");
        WallClock::Set({2026, 12, 16, 12});
        Http::SetReachable(false);
        SectionManager::Initialize();
        GlobalBus().Fire<RemoteConfigInitializedEvent>();
    }

    /// Announces whatever the test has put into `Tuning()`.
    static void CompleteFetch() { GlobalBus().Fire<RemoteConfigFetchCompleteEvent>(); }

    /// A list that grows by every error logged from now on.
    static std::shared_ptr<std::vector<std::string>> RecordLoggedErrors() {
        auto errors = std::make_shared<std::vector<std::string>>();
        Console::Written().Add(Unbound([errors](Console::Severity, std::string_view text) {
            if (Contains(text, "[Error]"))
                errors->emplace_back(text);
        }));
        return errors;
    }
};

} // namespace lanternook
