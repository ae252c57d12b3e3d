/*
 * Follows log entries from the call to the file on disk. Tests of HalvoLog use the global log with
 * its own thread, while the others drive a LogFile or LogWriter directly with the fixture's queue.
 * The global log's file is compared after Quitting has fired, since entries are written in the
 * background until then. Texts from other threads need MainQueue::Drain before the console list is
 * complete. All files lie in the player folder's Logs directory, and their names carry the date
 * and a running number.
 */
#include "engine/app/application.h"
#include "engine/core/main_queue.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/player_folder.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/monetization/ads_sdk/log_file/log_writer.h"
#include "support/engine_test.h"

#include <fstream>
#include <future>
#include <sys/stat.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The UTF-8 byte order mark. It opens a file that the log creates, is not added to one that is
// carried on, and its three bytes count towards the size limit.
const std::string Mark = "\xEF\xBB\xBF";

class LogTest : public EngineTest {
protected:
    LogTest() {
        WallClock::Set(today.AddHours(14).AddMinutes(3).AddSeconds(7));
        Console::SetPrintedSeverity(Console::Severity::Uncaught);
        Console::Written().Add(
            Unbound([&console = console](Console::Severity, std::string_view text) { console.emplace_back(text); }));
        fs::create_directories(folder);
    }

    // The log's thread and the listener above must go before the members that they use.
    void TearDown() override { ResetGlobals(); }

    std::string Read(const char* name) const {
        std::ifstream file(folder / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The stream is a temporary, so the file is written and closed when the statement ends. An
    // existing file is replaced.
    void Put(const char* name, const std::string& text = "") const { std::ofstream(folder / name) << text; }

    // The callback refers to the fixture's list, so the returned file must not outlive the
    // fixture.
    LogFile OpenFile() {
        return {folder, today,
                [&reports = reports](Console::Severity, const std::string& text) { reports.push_back(text); }};
    }
    // WriteAll empties the queue, so lines pushed earlier are written first, before this one.
    void Write(LogFile& file, std::string line) {
        lines.Push(std::move(line));
        file.WriteAll(lines);
    }

    const DateTime today{2025, 12, 9};
    const fs::path folder = PlayerFolder::Path() / "Logs";
    std::vector<std::string> console;
    std::vector<std::string> reports;
    LineQueue lines;
};

TEST_F(LogTest, EntriesAndTheEnginesErrorsReachTheFileByTheTimeOfQuitting) {
    HalvoLog::Log("ready", "Ads");
    // An Info entry without a tag stays out of the file, whereas the untagged warning below is
    // written.
    HalvoLog::Log("untagged", "");
    HalvoLog::WarningLog("careful", "");
    HalvoLog::TestLog("x");
    Console::Warning("not copied");
    Console::Error("copied");
    // Writes out what is waiting and ends the file. The entry logged afterwards reaches only the
    // console.
    Application::Quitting()();
    HalvoLog::ErrorLog("too late", "Ads");

    EXPECT_EQ(Read("Log_2025-12-09_1.log"), Mark + "[09-12-2025 14:03:07:000] [Info][Ads]: ready\n\n"
                                                   "[09-12-2025 14:03:07:000] [Warning][]: careful\n\n"
                                                   "[09-12-2025 14:03:07:000] [Test]: x\n\n"
                                                   "[09-12-2025 14:03:07:000] [Error][Engine]: copied\n\n\n");
    EXPECT_THAT(console, IsSupersetOf({"[Info][Ads]: ready", "<color=#64DBE7>[Test]: x</color>",
                                       "<color=#DB161B>[Error][Ads]: too late</color>"}));
}

TEST_F(LogTest, ManyThreadsLoseNothingAndKeepTheirOrder) {
    constexpr int Threads = 4;
    constexpr int Entries = 2000;
    const auto logAll = [](int thread) {
        for (int entry = 0; entry < Entries; ++entry)
            HalvoLog::Log(Format("|{}|{}", thread, entry), "Test");
    };
    {
        // The threads are joined when this block closes, so every entry has been logged before the
        // queue is drained and the log is ended.
        std::vector<std::jthread> threads;
        for (int thread = 1; thread < Threads; ++thread)
            threads.emplace_back(logAll, thread);
        logAll(0);
    }
    MainQueue::Drain();
    Application::Quitting()();

    // Holds the entry number expected next from each thread. A line ending in "|2|17" splits into
    // three pieces and must find 17 at index 2, which then becomes 18. Blank lines give fewer
    // pieces and are skipped. A final 2000 everywhere shows that none was lost.
    std::array<int, Threads> next{};
    for (const std::string& line : Split(Read("Log_2025-12-09_1.log"), '\n')) {
        if (const auto pieces = Split(line, '|'); pieces.size() == 3) {
            ASSERT_EQ(ParseInt(pieces[2]), next.at(*ParseInt(pieces[1]))++);
        }
    }
    EXPECT_THAT(next, Each(Entries));
    EXPECT_THAT(console, SizeIs(Threads * Entries));
}

TEST_F(LogTest, FilesOlderThanAWeekGoAtTheStart) {
    // Seven days before 9 December is the 2nd, which is kept, so only the 1st goes. A name with
    // month 13 holds no valid date and is left alone, as is a file that is not a log.
    for (const char* const name : {"Log_2025-12-01_1.log", "Log_2025-12-02_1.log", "Log_2025-13-01_1.log", "notes.txt"})
        Put(name);
    HalvoLog::Log("first", "Test");

    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder))
        names.push_back(file.path().filename());
    EXPECT_THAT(names, UnorderedElementsAre("Log_2025-12-02_1.log", "Log_2025-13-01_1.log", "notes.txt",
                                            "Log_2025-12-09_1.log"));
    EXPECT_THAT(console, testing::Contains("Deleted 1 old log file(s)."));
}

TEST_F(LogTest, ARestartCarriesOnInTheLastFileUnlessItIsFull) {
    Put("Log_2025-12-09_2.log");
    // The running numbers are compared as numbers: 10 comes after 2, though as text it would sort
    // before it.
    Put("Log_2025-12-09_10.log", "old\n");
    LogFile first = OpenFile();
    Write(first, "new");
    EXPECT_EQ(Read("Log_2025-12-09_10.log"), "old\nnew\n");

    fs::resize_file(folder / "Log_2025-12-09_10.log", LogFile::MaxFileSize);
    LogFile second = OpenFile();
    Write(second, "next");
    EXPECT_EQ(Read("Log_2025-12-09_11.log"), Mark + "next\n");
}

TEST_F(LogTest, AFileRollsWhenItIsFullAndWhenTheDayEnds) {
    LogFile file = OpenFile();
    // The mark, this text and its line break come to one byte less than the limit, so the first
    // check does not roll. The empty line adds that last byte, and the second check moves on to
    // file 2.
    Write(file, std::string(LogFile::MaxFileSize - Mark.size() - 2, 'z'));
    file.RollIfNeeded(today);
    Write(file, "");
    file.RollIfNeeded(today);
    Write(file, "second");
    file.RollIfNeeded(today.AddDays(1));
    Write(file, "tomorrow");

    EXPECT_EQ(fs::file_size(folder / "Log_2025-12-09_1.log"), LogFile::MaxFileSize);
    EXPECT_EQ(Read("Log_2025-12-09_2.log"), Mark + "second\n");
    EXPECT_EQ(Read("Log_2025-12-10_1.log"), Mark + "tomorrow\n");
}

TEST_F(LogTest, TheWriterRollsOnItsOwnThread) {
    std::promise<void> secondCheck;
    const auto tomorrow = [&, checks = 0]() mutable {
        // Only the second check sets the promise, since setting it again would throw.
        if (++checks == 2)
            secondCheck.set_value();
        return today.AddDays(1);
    };
    lines.Push("evening");
    {
        const LogWriter writer(lines, OpenFile(), tomorrow,
                               {.pause = std::chrono::milliseconds(1), .cyclesPerRollCheck = 3});
        // Once the second check has begun, the roll of the first is complete, so the next line
        // must land in tomorrow's file. Leaving the block ends the writer, which must still write
        // that line.
        secondCheck.get_future().wait();
        lines.Push("morning");
    }
    EXPECT_EQ(Read("Log_2025-12-09_1.log"), Mark + "evening\n");
    EXPECT_EQ(Read("Log_2025-12-10_1.log"), Mark + "morning\n");
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedOnceAndNotEchoed) {
    // A directory of that name makes opening the file fail.
    fs::create_directory(folder / "Log_2025-12-09_1.log");
    HalvoLog::Log("lost", "Test");
    Application::Quitting()();
    MainQueue::Drain();
    EXPECT_THAT(console, ElementsAre(StartsWith("HalvoLog: Failed to open log file at "), "[Info][Test]: lost"));

    LogFile file = OpenFile();
    lines.Push("one");
    Write(file, "two");
    // Lines that cannot be written are still taken off the queue, so it does not grow while there
    // is no file.
    EXPECT_FALSE(lines.Pop());
    EXPECT_THAT(reports, SizeIs(1));
}

TEST_F(LogTest, APipeInPlaceOfTheDaysFileIsNotWaitedOn) {
    // Opening a pipe for writing normally blocks until somebody reads it, so a plain open would
    // hang the test here.
    ASSERT_EQ(mkfifo((folder / "Log_2025-12-09_1.log").c_str(), 0600), 0);
    LogFile file = OpenFile();
    Write(file, "one");
    EXPECT_THAT(reports, ElementsAre(AllOf(StartsWith("HalvoLog: Failed to open log file at "),
                                           HasSubstr("Log_2025-12-09_1.log"))));
}

TEST_F(LogTest, AFullDiskIsReportedOnce) {
    // On Linux this device can be opened, but each write to it fails as if the disk were full.
    fs::create_symlink("/dev/full", folder / "Log_2025-12-09_1.log");
    LogFile file = OpenFile();
    Write(file, "one");
    Write(file, "two");
    EXPECT_THAT(reports, ElementsAre(StartsWith("Error writing to log file: ")));
}

} // namespace
} // namespace lanternook
