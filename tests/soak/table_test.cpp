/*
 * Checks which console lines make a soak run fail. Each row of `Lines` logs one message through
 * the console or the game's log and says whether it is a fault; the test then expects Table::Wait
 * to throw SoakFailure for the faults and to return normally for the rest.
 */
#include "engine/core/console.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "soak/table.h"

#include <gtest/gtest.h>

namespace lanternook {
namespace {

struct LoggedLine {
    const char* what;
    void (*log)();
    bool isFault;
};

const LoggedLine Lines[] = {
    {"an engine error", [] { Console::Error("There is no text for the key \"playKey\""); }, true},
    {"a game error", [] { HalvoLog::ErrorLog("Malformed welcome gift: 'h|'", "WelcomeGift"); }, true},
    {"a game exception", [] { HalvoLog::ExceptionLog("The pool got an object back twice", "Pools"); }, true},
    {"a download that fails while the network is cut",
     [] {
         // Tolerated although it goes through ErrorLog just as the faults do.
         HalvoLog::ErrorLog("[AssetBundleDownloader] PRIMARY FAILED - Source: NormalLevel - Bundle: 31 - Error: The "
                            "network cannot be reached - Internet: NotReachable",
                            "Asset Bundle");
     },
     false},
    {"a download that was cut off by the network, logged once it is back",
     [] {
         // Internet reads Reachable here, yet the error text still blames the network, so the last
         // field alone cannot settle the case.
         HalvoLog::ErrorLog("[AssetBundleDownloader] PRIMARY FAILED - Source: HardLevelEvent - Bundle: 27 - Error: The "
                            "network cannot be reached - Internet: Reachable",
                            "Asset Bundle");
     },
     false},
    {"a download that fails with the network on",
     [] {
         // Same bundle as the first download, but the error is no network error: this one counts.
         HalvoLog::ErrorLog("[AssetBundleDownloader] PRIMARY FAILED - Source: NormalLevel - Bundle: 31 - Error: Not "
                            "Found - Internet: Reachable",
                            "Asset Bundle");
     },
     true},
    {"a warning", [] { Console::Warning("The remote configuration was not fetched"); }, false},
};

TEST(SoakTable, FailsOnEveryErrorLineButThoseThatThePlayersMakeExpected) {
    for (const LoggedLine& line : Lines) {
        // A new table for each row, made before its line is logged, keeps one row's fault from
        // failing the next.
        Table table(1, {});
        line.log();
        if (line.isFault)
            EXPECT_THROW(table.Wait(0.1), SoakFailure) << line.what;
        else
            EXPECT_NO_THROW(table.Wait(0.1)) << line.what;
    }
}

} // namespace
} // namespace lanternook
