/*
 * Exercises the device services beside the game: remote values, crash and event reports, the
 * device's identity, and the settings that a player's file may override. Much of it is about bad
 * input, such as damaged JSON, values out of range, and pipes, folders or endless devices where a
 * file belongs. Globals are read once and then kept, so tests that change a file between cases
 * call ResetGlobals first.
 */
#include "device/ads.h"
#include "device/backend.h"
#include "device/device_info.h"
#include "device/local/files.h"
#include "device/local/script.h"
#include "device/settings.h"
#include "engine/storage/player_folder.h"
#include "support/engine_test.h"

#include <sys/stat.h>
#include <unistd.h>

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BackendTest : public EngineTest {
protected:
    static ServiceResult FetchAndActivate() {
        // Starts out as a failure, so a fetch that never answers is not taken for a success.
        ServiceResult fetched{"no answer"};
        Device::RemoteConfig().Fetch(Unbound([&](const ServiceResult& result) { fetched = result; }));
        // Asked for before the frame that brings the fetch's answer, and the values fetched still
        // count as activated after it.
        Device::RemoteConfig().Activate({});
        Frame();
        return fetched;
    }

    static void UseRemoteFile(const std::optional<std::string>& text) {
        // Clears the script's own values so that the file is what gets fetched. Without a text the
        // file is not written, though one from an earlier call would stay.
        DeviceScript::Get().remoteValues.reset();
        Settings::Get().remoteConfigFile = PlayerFolder::Path() / "remote.json";
        if (text)
            ReplaceFile(Settings::Get().remoteConfigFile, *text);
    }
};

TEST_F(BackendTest, TheAdServiceStartsAfterTheFetchEvenWhenItIsAskedFirstAndTimeStandsStill) {
    Time::SetScale(0);
    std::vector<std::string> order;
    auto& remote = Device::RemoteConfig();
    const Action activated = Unbound([&] { order.emplace_back("activated"); });
    // Activates a second time from within the first, and the ads must wait for both. These actions
    // refer to locals of the test, which therefore have to live until the wait below is over.
    const Action fetched = Unbound([&] { remote.Activate(Unbound([&] { remote.Activate(activated); })); });
    Device::Ads().Start(Unbound([&] { order.emplace_back("ads"); }));
    Device::Backend().Start(Unbound([&] {
        order.emplace_back("backend");
        remote.Fetch(fetched);
    }));
    // Nothing may be called back from inside Start itself. The answers come with the frames that
    // follow.
    EXPECT_TRUE(order.empty());

    Wait(0.2f);
    EXPECT_THAT(order, ElementsAre("backend", "activated", "ads"));
}

TEST_F(BackendTest, RemoteValuesAreTextsAndCountOnlyOnceActivated) {
    UseRemoteFile(R"({"count": 12, "on": true, "name": "Mochi", "lives": {"b": 1, "a": [2]}})");
    Device::RemoteConfig().Fetch({});
    Frame();
    // A reference to the live values: empty while they are merely fetched, and filled once they
    // are activated, without asking again.
    const auto& values = Device::RemoteConfig().Values();
    EXPECT_TRUE(values.empty());

    ASSERT_TRUE(FetchAndActivate().Succeeded());
    EXPECT_EQ(values.at("count").AsInt64(), 12);
    EXPECT_TRUE(values.at("on").AsBool());
    // A nested object is kept as compact JSON text with its members in the order of the file, b
    // before a.
    EXPECT_EQ(values.at("lives").text, R"({"b":1,"a":[2]})");
    EXPECT_THROW(values.at("name").AsDouble(), RemoteFormatError);
    // Numbers are not bent into truth values: 12 is neither true nor false, so the reading throws.
    EXPECT_THROW(values.at("count").AsBool(), RemoteFormatError);
}

TEST_F(BackendTest, TheShippedRemoteFileIsFetchedAndABadOneIsNamed) {
    DeviceScript::Get().remoteValues.reset();
    EXPECT_TRUE(FetchAndActivate().Succeeded());

    // The missing file must come first, since the later rounds leave one behind.
    for (const std::optional<std::string>& text : std::vector<std::optional<std::string>>{{}, "{", "[]", "null"}) {
        UseRemoteFile(text);
        EXPECT_THAT(FetchAndActivate().error, HasSubstr("remote.json"));
    }
}

TEST_F(BackendTest, AnUncaughtErrorBecomesACrashReport) {
    Device::Crashes().SetUncaughtIsFatal(true);
    // Guard catches the error, so the test goes on although uncaught errors are set to be fatal.
    // The error then has to show up in three places: the error list, the call log and the crash
    // file.
    Guard([] { throw std::runtime_error("no cat"); });
    EXPECT_EQ(TakeErrors().size(), 1);

    const auto calls = CallLog::Take("crash");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].name, "uncaught");
    EXPECT_THAT(ReadWholeFile(DeviceFilePath("crashes.jsonl")).value(), HasSubstr("no cat"));
}

TEST_F(BackendTest, ReportFilesStayWithinTheirCapAndKeepTheNewestLines) {
    // Ten such lines already exceed the cap, so 40 events overflow it several times and force
    // older lines out.
    const std::string filler(LargestReportFile / 10, 'x');
    for (int number = 0; number < 40; ++number)
        Device::Analytics().LogEvent("event", {{"number", number}, {"filler", filler}});

    for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"})
        EXPECT_LE(file_size(DeviceFilePath(name)), LargestReportFile);
    const auto lines = Split(Trim(ReadWholeFile(DeviceFilePath("analytics.jsonl")).value()), '\n');
    // Numbers run from 0 to 39, so the last line of the current file must be the newest event.
    EXPECT_EQ(Json::Parse(lines.back())["params"]["number"].AsInt(), 39);
}

TEST_F(BackendTest, TheDeviceKeepsItsIdentityWithoutThePlayersFiles) {
    const std::string id = Device::Info().UniqueId();
    // Drops what is held in memory, so the second answer cannot come from an object that still
    // remembers the first.
    ResetGlobals();
    EXPECT_EQ(Device::Info().UniqueId(), id);
    EXPECT_EQ(id.size(), 32);
    EXPECT_GT(Device::Info().MemoryMegabytes(), 0);
}

TEST_F(BackendTest, AServiceForgetsWhatIsNoPlainFileWithoutWaitingOnIt) {
    std::filesystem::create_directories(DeviceFilePath(""));
    // Opening a pipe to read normally blocks until someone opens it to write, which nobody does
    // here. A plain open would hang the test.
    ASSERT_EQ(mkfifo(DeviceFilePath("purchases.json").c_str(), 0600), 0);
    std::filesystem::create_directory(DeviceFilePath("account.json"));
    for (const char* name : {"purchases.json", "account.json"})
        EXPECT_EQ(ReadWholeFile(DeviceFilePath(name)), std::nullopt) << name;
}

TEST_F(BackendTest, WhatIsNoPlainFileInPlaceOfAReportOrADraftIsNotWaitedOn) {
    namespace fs = std::filesystem;
    // The makers capture nothing and so convert to plain function pointers. They return void, as
    // ASSERT_EQ requires of the function it is used in.
    const auto cases = std::to_array<std::pair<const char*, void (*)(const fs::path&)>>({
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
    });
    // A wait would be for ever, and this ends the test instead.
    alarm(20);
    for (const auto& [what, make] : cases) {
        ResetGlobals();
        fs::create_directories(DeviceFilePath(""));
        // Puts the obstacle in place of three reports and of the draft store.json.new, not of
        // store.json itself, which must still be written and read back whole.
        for (const char* name : {"analytics.jsonl", "social.jsonl", "attribution.jsonl", "store.json.new"})
            make(DeviceFilePath(name));
        // There is nothing to compare for the reports: getting past these calls without waiting is
        // the check.
        for (const char* service : {"analytics", "social", "attribution"})
            AppendReport(service, {service, "level_started", Json::Map{}});
        EXPECT_TRUE(ReplaceFile(DeviceFilePath("store.json"), "{}")) << what;
        EXPECT_EQ(ReadWholeFile(DeviceFilePath("store.json")), "{}") << what;
    }
    // Cancels the alarm, which would otherwise end the process during some later test.
    alarm(0);
}

TEST_F(BackendTest, AWrongScriptChangesNothing) {
    for (const char* wrong : {R"("purchase": "steal")", R"("network": 1)", R"("weather": "fine")"}) {
        // Doubled braces stand for single ones, so the first case reads {"fetch": "fail",
        // "purchase": "steal"}. The valid fetch beside the wrong entry shows that a script is
        // taken whole or not at all.
        EXPECT_THROW(DeviceScript::Get().Set(Json::Parse(Format(R"({{"fetch": "fail", {}}})", wrong))), JsonError);
        // The three cases are an unknown value, a wrong type and an unknown name.
        EXPECT_EQ(DeviceScript::Get().fetch, DeviceScript::Outcome::Ok);
    }
}

// Keeps the warnings written to the console, so that tests can check that a refused setting is
// also named. Tests which look at the warnings must call Restart before they write the file and
// ask for the settings.
class SettingsTest : public EngineTest {
protected:
    /// A new game, whose settings are read afresh at the first ask.
    void Restart() {
        // Goes first because it also removes the listener of the round before. Otherwise each
        // round would add another, and one warning would be listed several times.
        ResetGlobals();
        warnings.clear();
        Console::Written().Add(Unbound([&warnings = warnings](Console::Severity severity, std::string_view text) {
            if (severity == Console::Severity::Warning)
                warnings.emplace_back(text);
        }));
    }

    // The listener above must go before the list that it fills.
    void TearDown() override { ResetGlobals(); }

    std::vector<std::string> warnings;
};

TEST_F(SettingsTest, ThePlayersFileChangesOnlyWhatItNames) {
    ReplaceFile(PlayerFolder::Path() / "settings.json", R"({"androidAdUnits": {"banner": "mine"}})");
    EXPECT_EQ(Settings::Get().androidAdUnits.banner, "mine");
    // The file names one member of androidAdUnits, and its neighbours in the same object keep
    // their shipped values.
    EXPECT_EQ(Settings::Get().androidAdUnits.interstitialLadder.size(), 8);
    EXPECT_FALSE(Settings::Get().AttributionToken("purchase").empty());
}

TEST_F(SettingsTest, AWrongFileOfThePlayersIsIgnored) {
    // In the last text shareUrl is fine and iosAdUnits has the wrong type. That spoils the whole
    // file, so "mine" must not come through.
    for (const char* text : {"{", "[1]", R"({"shareUrl": "mine", "iosAdUnits": 3})"}) {
        ResetGlobals();
        ReplaceFile(PlayerFolder::Path() / "settings.json", text);
        EXPECT_THAT(Settings::Get().shareUrl, testing::StartsWith("https://"));
    }
}

TEST_F(SettingsTest, OnlyAPlainFileOfBoundedSizeIsRead) {
    namespace fs = std::filesystem;
    const auto cases = std::to_array<std::pair<const char*, void (*)(const fs::path&)>>({
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a file too large",
         [](const fs::path& file) {
             // 17 << 20 is 17 MiB of filler. The shareUrl beside it would give the file away if it
             // were read after all.
             ReplaceFile(file, Format(R"({{"shareUrl": "mine", "tokens": "{}"}})", std::string(17 << 20, 'a')));
         }},
    });
    for (const auto& [name, make] : cases) {
        Restart();
        make(PlayerFolder::Path() / "settings.json");
        EXPECT_THAT(Settings::Get().shareUrl, testing::StartsWith("https://")) << name;
        // Exactly one warning is expected, so a file may not be refused in silence or complained
        // about twice.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("settings.json is ignored"))) << name;
    }
}

TEST_F(SettingsTest, AServerAddressWithControlCharactersIsRefusedAndTheRestServes) {
    // In raw strings the backslashes reach the JSON parser, which turns them into real control
    // characters. The last case has a NUL with more text after it, so a check that stops at the
    // first NUL would miss it.
    for (const char* spoilt : {R"(http://a/\r\nHost: b/)", R"(http://a/\n)", R"(http://a/\u0000b/)"}) {
        Restart();
        ReplaceFile(PlayerFolder::Path() / "settings.json",
                    Format(R"({{"contentServerUrl": "{0}", "gameServerUrl": "{0}", "shareUrl": "mine"}})", spoilt));
        EXPECT_EQ(Settings::Get().contentServerUrl, "") << spoilt;
        EXPECT_EQ(Settings::Get().gameServerUrl, "") << spoilt;
        // Unlike a value of the wrong type, a refused address costs just its own setting, and the
        // rest of the file still counts.
        EXPECT_EQ(Settings::Get().shareUrl, "mine");
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("contentServerUrl"), HasSubstr("gameServerUrl"))) << spoilt;
    }
}

TEST_F(SettingsTest, ATimeOutOfNoTimeAtAllIsRefusedAndTheShippedOneServes) {
    // Covers zero, an ordinary negative number and the smallest 32-bit integer.
    for (const char* spoilt : {"0", "-1", "-2147483648"}) {
        Restart();
        ReplaceFile(
            PlayerFolder::Path() / "settings.json",
            Format(R"({{"connectTimeoutSeconds": {0}, "stallTimeoutSeconds": {0}, "slowestBytesPerSecond": {0}}})",
                   spoilt));
        // A refused number falls back on the shipped one, where a refused address becomes empty.
        EXPECT_EQ(Settings::Get().connectTimeoutSeconds, 5) << spoilt;
        EXPECT_EQ(Settings::Get().stallTimeoutSeconds, 20) << spoilt;
        EXPECT_EQ(Settings::Get().slowestBytesPerSecond, 500) << spoilt;
        // The warnings are expected in this order, one for each refused number, and the same three
        // come in every round.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("connectTimeoutSeconds"), HasSubstr("stallTimeoutSeconds"),
                                          HasSubstr("slowestBytesPerSecond")))
            << spoilt;
    }
}

} // namespace
} // namespace lanternook
