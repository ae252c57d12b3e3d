/*
 * Covers what leaves the game for the system around it: shared pictures, opened addresses and
 * sign-in. Most checks read the call log or the player folder, while one starts a real program in
 * place of the system's opener and reads what that program wrote down.
 */
#include "device/local/files.h"
#include "device/local/script.h"
#include "device/share.h"
#include "device/sign_in.h"
#include "engine/storage/player_folder.h"
#include "support/engine_test.h"

#include <csignal>
#include <thread>

namespace lanternook {
namespace {

using OutwardTest = EngineTest;

TEST_F(OutwardTest, ASharedPictureLandsInTheShareFolderWhateverItIsCalled) {
    // Folders are cut off, an ending other than the picture's is replaced, and an empty name gets
    // a default one. So "/bin/run.sh" is saved as "run.png" inside the share folder.
    const std::pair<std::string, std::string> names[] = {
        {"Mochi.png", "Mochi.png"}, {"../../Tofu.png", "Tofu.png"}, {"/bin/run.sh", "run.png"}, {"", "picture.png"}};
    for (const auto& [given, saved] : names) {
        ShareResult result;
        Device::Share().Open({.picture = "bytes", .pictureFileName = given},
                             Unbound([&](const ShareResult& closed) { result = closed; }));
        Frame();
        EXPECT_TRUE(result.isShared);
        EXPECT_EQ(ReadWholeFile(PlayerFolder::Path() / "share" / saved), "bytes");
    }
}

TEST_F(OutwardTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* address : {"--help", "file:///etc/passwd", "/bin/sh", ""})
        Device::Opener().Open(address);
    EXPECT_THAT(CallLog::Take("open_url"), testing::IsEmpty());
}

TEST_F(OutwardTest, AMailCarriesASubjectAndABodyAndNothingElse) {
    // Field names count in either case and a value may be empty, but a field needs its equals
    // sign. An unknown, escaped or empty field refuses the whole address, even beside a good one.
    const std::pair<const char*, bool> addresses[] = {
        {"mailto:help@cats.example", true},
        {"mailto:help@cats.example?subject=Hi%20there&body=Level%3A%205%0A", true},
        {"mailto:help@cats.example?SUBJECT=Hi&Body=", true},
        {"mailto:help@cats.example?attach=/etc/shadow", false},
        {"mailto:help@cats.example?subject=Hi&attach=/etc/shadow", false},
        {"mailto:help@cats.example?%61ttach=/etc/shadow", false},
        {"mailto:help@cats.example?subject=Hi&&body=x", false},
        {"mailto:help@cats.example?body", false},
        {"mailto:help@cats.example?cc=someone@else.example", false},
    };
    for (const auto& [address, isOpened] : addresses) {
        Device::Opener().Open(address);
        // Taking the calls empties the log, so each count belongs to one address.
        EXPECT_EQ(CallLog::Take("open_url").size(), isOpened ? 1 : 0) << address;
    }
}

// The game itself goes on past a pipe whose reader has gone; the programs it starts stop there, as they expect to.
TEST_F(OutwardTest, AnAddressReachesTheSystemsOpenerAsOneUntouchedArgumentAndItsSignalsAsUsual) {
    const auto opener = PlayerFolder::Path() / "xdg-open";
    const auto heard = PlayerFolder::Path() / "xdg-open.heard";
    // The script sets its own PATH because the one it inherits holds only the player folder,
    // without grep or mv. It writes to a side file and renames it at the end, so the loop below
    // can't read half a report.
    ReplaceFile(opener, "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s|%s|' \"$#\" \"$1\" > \"$0.part\"\n"
                        "grep SigIgn /proc/$$/status >> \"$0.part\"\nmv \"$0.part\" \"$0.heard\"\n");
    permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string, as the pointer from getenv may not outlast the setenv that follows.
    const std::string path = std::getenv("PATH");
    setenv("PATH", PlayerFolder::Path().c_str(), true);
    DeviceScript::Get().hasPlayer = true;
    // An ignored signal stays ignored in a started program unless it is reset, so ignoring it here
    // makes the last check mean something.
    const auto brokenPipes = std::signal(SIGPIPE, SIG_IGN);
    Device::Opener().Open("mailto:a@b?subject=$(id) 'x'; y&body=z");
    std::signal(SIGPIPE, brokenPipes);
    setenv("PATH", path.c_str(), true);

    // The opener runs on its own, so its report is awaited for up to 3000 times 10 ms, about 30
    // seconds.
    for (int tries = 0; tries < 3000 && ReadWholeFile(heard).value_or("").empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string told = ReadWholeFile(heard).value_or("");
    EXPECT_THAT(told, testing::StartsWith("1|mailto:a@b?subject=$(id) 'x'; y&body=z|SigIgn:"));
    // The status line ends in a hexadecimal mask in which signal n is bit n - 1. The last colon is
    // the one after SigIgn, since the mask has none.
    const unsigned long long ignored = std::stoull(told.substr(told.rfind(':') + 1), nullptr, 16);
    EXPECT_EQ(ignored & (1ULL << (SIGPIPE - 1)), 0U) << told;
}

TEST_F(OutwardTest, SignInAnswersAsScripted) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {{"mochi", "mochi"}, {"fail", std::nullopt}};
    for (const auto& [scripted, expected] : cases) {
        DeviceScript::Get().Set(Json::Map{{"signIn", scripted}});
        // Starts with a value that no case expects, so a callback that never came can't pass for a
        // failed sign-in.
        std::optional<std::string> user = "no answer";
        Device::SignIn().SignIn(SignInProvider::Phone, Unbound([&](const auto& id) { user = id; }));
        Wait(1.1f);
        EXPECT_EQ(user, expected);
    }
}

} // namespace
} // namespace lanternook
