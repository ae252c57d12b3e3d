/*
 * Sets up a game whose packages come from a temporary content folder and two scripted servers. The
 * constructor points content, addresses and background work at them, so it has to run before a
 * test asks for a package. Tests then script the servers, pass Say() callbacks along with their
 * requests, and compare what was heard and what the cache holds.
 */
#pragma once

#include "engine/assets/content.h"
#include "engine/core/background.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/temporary_folder.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/levels/sections/section_manager.h"
#include "server/scripted_server.h"
#include "server/test_packages.h"
#include "support/game_test.h"

#include <fstream>

namespace lanternook {

/// A game with a few tiny shipped packages, a main server that has every other one, and a fallback server that has
/// none.
class DeliveryTest : public GameTest {
protected:
    using Names = std::vector<std::string>;
    using Prefs = PlayerPrefsManager;

    DeliveryTest() {
        std::filesystem::create_directory(_content / "shipped");
        for (const char* name : {"81", "82", "83", "daily_level_0", "daily_level_4", "section_0", "section_1",
                                 "section_2", "section_4", "section_10000"})
            std::ofstream(_content / "shipped" / name, std::ios::binary) << SoundPackage(name);
        // Linked before SetFolder(), while Content::Path() still leads to the real texts.
        std::filesystem::create_directory_symlink(Content::Path("text"), _content / "text");
        Content::SetFolder(_content.Path());

        Background::SetLockstep(true);
        Console::SetPrintedSeverity(Console::Severity::Exception);
        Tuning().AssetBundleConfig.BaseURL = _main.Address();
        Tuning().AssetBundleConfig.FallbackPath = _fallback.Address();
        Tuning().TotalEpicCatCount = 0;
        ServeEverything(_main);
    }

    static void ServeEverything(ScriptedServer& server) {
        server.AnswerWith([](const std::string& name) { return ScriptedServer::Answer{SoundPackage(name)}; });
    }

    static void BuildSections() {
        // The event is fired once, so the manager has to be initialised before it.
        SectionManager::Initialize();
        GlobalBus().Fire<RemoteConfigInitializedEvent>();
    }

    /// The packages in the cache, and anything else that has been left there.
    static Names Cached() {
        Names names;
        // Before the first package is stored there is no folder. With the error code the iterator
        // then starts at its end instead of throwing, and the list is empty.
        std::error_code noCacheYet;
        for (const auto& entry :
             std::filesystem::directory_iterator(PlayerFolder::CachePath() / "packages", noCacheYet))
            names.push_back(entry.path().filename());
        return names;
    }

    /// A callback that adds `word` to what `TakeHeard` gives.
    Action Say(const std::string& word) {
        // The callback shares ownership of the list, so one that is called late still has
        // somewhere to write.
        return Unbound([heard = _heard, word] { heard->push_back(word); });
    }
    // Empties the list as well, so each call gives only the words since the last one.
    Names TakeHeard() { return std::exchange(*_heard, {}); }

    ScriptedServer _main;
    ScriptedServer _fallback;

private:
    TemporaryFolder _content;
    std::shared_ptr<Names> _heard = std::make_shared<Names>();
};

} // namespace lanternook
