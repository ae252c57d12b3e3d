/*
 * Checks that preferences survive restarts, damage, full disks and kills. The fixture plays a new
 * run of the game by resetting the globals and opening the same temporary folder again, so what a
 * test then reads comes from the file and not from memory. Failures are brought about from
 * outside, such as by overwriting bytes, by a guard that leaves no room to write or by killing a
 * forked child.
 */
#include "engine/core/random.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_test.h"
#include "support/no_room_to_write.h"

#include <csignal>
#include <fstream>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>

namespace lanternook {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public EngineTest {
protected:
    void Restart() {
        ResetGlobals();
        PlayerFolder::Open(_folder.Path());
    }

    // Leaves a closed file holding one value, ready to be damaged or edited. Close has to save it,
    // as nothing commits here.
    void SaveLevel(int level) {
        Restart();
        Preferences::SetInt("level", level);
        Preferences::Close();
    }

    TemporaryFolder _folder;
    fs::path _file = _folder / "preferences.db";
};

TEST_F(PreferencesTest, KeepsValuesWithTheirTypes) {
    // The length is given because the text holds a zero byte: five ASCII characters, the zero and
    // three bytes of UTF-8 make 9.
    const std::string odd("'; --\0猫", 9);
    Restart();
    Preferences::SetInt("level", -7);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("digits", "12");
    Preferences::SetString(odd, odd);
    Preferences::SetInt("gone", 1);
    Preferences::Commit();
    Preferences::DeleteKey("gone");
    Preferences::Commit();

    Restart();
    EXPECT_EQ(Preferences::All(), (Preferences::Values{{"level", -7}, {"volume", 1.f}, {"digits", "12"}, {odd, odd}}));
    EXPECT_EQ(Preferences::GetInt("level"), -7);
    // A value of another type gives the fallback; nothing is converted.
    EXPECT_EQ(Preferences::GetInt("volume", 5), 5);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");

    Preferences::DeleteAll();
    Preferences::Close();
    Restart();
    EXPECT_THAT(Preferences::All(), testing::IsEmpty());
}

TEST_F(PreferencesTest, NumbersBeyond32BitsReadAsTheNearestThatFits) {
    SaveLevel(1);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &database), SQLITE_OK);
    // Cut to 32 bits, these would read as -2147483648, 0 and 1, so each one tells clamping from
    // cutting.
    ASSERT_EQ(sqlite3_exec(database,
                           "INSERT OR REPLACE INTO preferences VALUES ('level', 2147483648), ('debt', -1099511627776),"
                           " ('far', 4294967297)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    Restart();
    using Limits = std::numeric_limits<int>;
    EXPECT_EQ(Preferences::GetInt("level"), Limits::max());
    EXPECT_EQ(Preferences::GetInt("debt"), Limits::min());
    EXPECT_EQ(Preferences::GetInt("far"), Limits::max());
}

TEST_F(PreferencesTest, DamagedFilesAreSetAside) {
    constexpr int SecondPage = 4096;
    // The first round spoils the start of the file, the second its next page. The number in the
    // name goes up because the first copy is still there.
    for (const auto& [offset, aside] : {std::pair{0, ".damaged-1"}, {SecondPage, ".damaged-2"}}) {
        SaveLevel(9);
        std::fstream(_file).seekp(offset) << "a cat walked over the keyboard";
        const auto size = fs::file_size(_file);

        Restart();
        EXPECT_FALSE(Preferences::HasKey("level"));
        EXPECT_EQ(fs::file_size(_file.string() + aside), size);
    }
}

TEST_F(PreferencesTest, AnEmptyFileIsSetAsideLikeADamagedOne) {
    SaveLevel(9);
    // SQLite takes an empty file for a new database, so the loss would pass unnoticed without a
    // check of its own.
    fs::resize_file(_file, 0);
    // Not Restart, because the listener has to be added after the reset and before the file is
    // opened.
    ResetGlobals();
    std::vector<std::string> warnings;
    Console::Written().Add(Unbound([&warnings](Console::Severity severity, std::string_view text) {
        if (severity == Console::Severity::Warning)
            warnings.emplace_back(text);
    }));

    PlayerFolder::Open(_folder.Path());
    EXPECT_TRUE(fs::exists(_file.string() + ".damaged-1"));
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("damaged")));
    Preferences::SetInt("level", 1);
    Preferences::Close();
    EXPECT_GT(fs::file_size(_file), 0);
}

TEST_F(PreferencesTest, AFileThatCannotBeUsedNowIsLeftAlone) {
    SaveLevel(9);
    {
        // A full disk says nothing about the file's contents, so opening has to throw and not set
        // the file aside.
        const NoRoomToWrite fullDisk;
        EXPECT_THROW(Restart(), StorageError);
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 9);
}

TEST_F(PreferencesTest, FailedWritesAreReportedOnceAndTriedAgain) {
    Restart();
    int reports = 0;
    Preferences::SavingFailed().Add(Unbound([&] { ++reports; }));
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    {
        const NoRoomToWrite fullDisk;
        Preferences::SetInt("level", 10);
        Preferences::Commit();
        Wait(2);
        Preferences::Commit();
    }
    Wait(2);
    Preferences::Commit();
    EXPECT_EQ(reports, 1);

    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 10);
}

TEST_F(PreferencesTest, WhatWaitsForTheFileRunsOnceTheWritesBeforeItAreSaved) {
    Restart();
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    int told = 0;
    {
        const NoRoomToWrite fullDisk;
        Preferences::SetInt("level", 10);
        Preferences::WhenStored([&] { ++told; });
        Preferences::Commit();
        Wait(2);
        Preferences::Commit();
        EXPECT_EQ(told, 0);
    }
    Wait(2);
    Preferences::Commit();
    Preferences::Commit();
    EXPECT_EQ(told, 1);

    // A quit drops what still waits: no later commit runs it, not even one to a file opened again.
    Preferences::WhenStored([&] { ++told; });
    Preferences::Close();
    // Opened without resetting the globals, which could otherwise hide a callback that outlived
    // Close.
    Preferences::Open(_file);
    Preferences::Commit();
    EXPECT_EQ(told, 1);
}

TEST_F(PreferencesTest, AFolderServesOneGameAtATime) {
    Restart();
    EXPECT_THAT([&] { PlayerFolder::Open(_folder.Path()); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
}

TEST_F(PreferencesTest, AKilledGameRestartsWithAWholeFrame) {
    constexpr int Keys = 20;
    // Twenty values of 500 equal letters, the letter chosen by the frame: 27 gives 27 % 26 = 1, a
    // 'b'. Letters of two frames in one file would betray a half-written commit.
    const auto padding = [](int frame) { return std::string(500, 'a' + frame % 26); };
    Random random(1);
    for (int round = 0; round < 30; ++round) {
        // Lets go of the folder before the fork, so that the child can open it.
        ResetGlobals();
        std::array<int, 2> committed{};
        ASSERT_EQ(pipe(committed.data()), 0);
        const pid_t game = fork();
        if (game == 0) {
            Restart();
            for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
                Preferences::SetInt("frame", frame);
                for (int key = 0; key < Keys; ++key)
                    Preferences::SetString(std::to_string(key), padding(frame));
                Preferences::Commit();
                // Sent after Commit returns, so each number in the pipe stands for a frame that
                // must survive.
                std::ignore = write(committed[1], &frame, sizeof frame);
            }
        }
        // With the parent's write end closed, the child's death ends the pipe, and the draining
        // loop below gets 0 and stops.
        close(committed[1]);
        int lastCommitted = 0;
        // Every other kill may also strike while the file is being opened.
        if (round % 2 == 1)
            std::ignore = read(committed[0], &lastCommitted, sizeof lastCommitted);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 20'000)));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(committed[0], &lastCommitted, sizeof lastCommitted) > 0) {
        }
        close(committed[0]);

        Restart();
        const int frame = Preferences::GetInt("frame");
        // The kill may fall between a commit and its report, so the file can be ahead: 42 stored
        // with 41 reported.
        ASSERT_GE(frame, lastCommitted);
        for (int key = 0; key < Keys; ++key)
            ASSERT_EQ(Preferences::GetString(std::to_string(key)), frame == 0 ? "" : padding(frame));
    }
}

} // namespace
} // namespace lanternook
