// Prints the figures of docs/performance.md. Run the release build on a quiet machine.

#include "drive/driver.h"
#include "engine/app/frame.h"
#include "engine/core/background.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/storage/temporary_folder.h"
#include "engine/window/offscreen.h"
#include "files/print.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/sections/section_manager.h"
#include "server/server.h"

#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lanternook {
namespace {

using Instant = std::chrono::steady_clock::time_point;

/// The last of the sections' levels has forty cats.
constexpr int BusiestLevel = 55;
/// Longer than a picture that nothing draws is kept on the GPU.
constexpr double SettlingSeconds = 6;

Instant Now() {
    return std::chrono::steady_clock::now();
}

double MillisecondsSince(Instant start) {
    return std::chrono::duration<double, std::milli>(Now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return ParseDouble(Words(line).at(1)).value() / 1024;
    throw std::runtime_error("The system does not tell how much memory is in use");
}

/// Growth is judged in one level played twice, tenth and again once it comes back after the hundredth, because levels
/// differ in how many cats and pictures they hold. It is measured once the level has been played for a while: the
/// pictures of the level before are let go only after they have gone unwanted for some seconds.
struct Replay {
    int firstOrder = 0;
    int playedAgain = std::numeric_limits<int>::max();
};

/// Of those starts whose levels are all for the first time, the one that deals the tenth again soonest.
Replay FindReplay() {
    constexpr int Tenth = 10;
    constexpr int LongAfter = 100;
    Replay soonest;
    for (int first = 1; first + Tenth - 1 <= SectionManager::TotalLevel(); ++first) {
        const std::string tenth = SectionManager::GetLevelIdString(first + Tenth - 1);
        for (int played = LongAfter; played < soonest.playedAgain; ++played)
            if (SectionManager::GetLevelIdString(first + played - 1) == tenth)
                soonest = {first, played};
    }
    if (soonest.firstOrder == 0)
        throw std::runtime_error("No level comes back after the hundredth");
    return soonest;
}

struct Frames {
    std::vector<double> whole;
    std::vector<double> own;
    int mostDrawCalls = 0;
};

/// The game for a player who is past its lessons.
class Bench {
public:
    /// `fetched` is added to what the fetch brings.
    explicit Bench(int level, const Json::Map& fetched = {})
        : _driver({.playerFolder = _folder.Path(),
                   .prefs = Json::Map{{"zorla_level", level},
                                      {"zorla_tutorial", 1},
                                      {"zorla_tutorial_zoom", 1},
                                      {"zorla_tutorial_hint", 1},
                                      {"background_scan_button_used", 1}},
                   .remote = WithOrdinaryRemote(fetched)}) {}

    Json Do(std::string_view command) { return _driver.Run(command); }

    /// Taps on through whatever lies between here and that button.
    void Reach(std::string_view wanted) {
        for (int tries = 0; tries < 400; ++tries) {
            const Json buttons = Do(R"({"do":"see"})")["buttons"];
            if (std::ranges::any_of(buttons.Items(), [&](const Json& each) { return each["name"] == Json(wanted); }))
                return;
            for (const Json& button : buttons.Items())
                if (Contains(button["name"].AsString(), "apTo") || button["name"] == Json("closeButton"))
                    Tap(button["name"].AsString());
            Driver::Wait(0.25);
        }
        throw std::runtime_error(Format("Never reached {}: {}", wanted, Do(R"({"do":"see"})").ToText()));
    }

    void Tap(std::string_view button) { Do(Json(Json::Map{{"do", "tap"}, {"button", button}}).ToText()); }

    void Press(std::string_view button) {
        Reach(button);
        Driver::Wait(1);
        Tap(button);
    }

    /// Returns how many megabytes the pictures take on the GPU.
    double Draw() {
        RecordFrame(_list);
        Offscreen::Capture(_list);
        return double(Offscreen::Submit(_list).textureBytes) / (1 << 20);
    }

    /// Draws every frame that `play` takes, at the pace of a window, with loading going on beside it.
    Frames Measure(const std::function<void()>& play) {
        Frames frames;
        Background::SetLockstep(false);
        Driver::WrapFrames(Unbound([&] {
            const Instant start = Now();
            StepFrame(Driver::FrameTime);
            RecordFrame(_list);
            frames.mostDrawCalls = std::max(frames.mostDrawCalls, Offscreen::Submit(_list).drawCalls);
            frames.own.push_back(MillisecondsSince(start));
            Offscreen::Finish();
            frames.whole.push_back(MillisecondsSince(start));
            std::this_thread::sleep_until(start + std::chrono::duration<double>(Driver::FrameTime));
        }));
        play();
        Driver::WrapFrames(nullptr);
        Background::SetLockstep(true);
        return frames;
    }

private:
    static Json::Map WithOrdinaryRemote(Json::Map fetched) {
        fetched["fortune_wheel_parameters"] = Json::Map{};
        fetched["dummy_rate_us_parameters"] = Json::Map{};
        return fetched;
    }

    TemporaryFolder _folder;
    Driver _driver;
    DrawList _list;
};

/// The least that any renderer could do: one picture over the whole screen, and 150 small blended sprites.
double MeasureFloor(const Sprite& picture) {
    DrawList list;
    list.Quad(picture, {{}, Screen::Size()}, {});
    Random random(1);
    for (int i = 0; i < 150; ++i) {
        const Vec2 place = Screen::Size() * Vec2{random.Float(), random.Float()};
        list.Quad(Sprite::Named("icons/star"), Rect::Around(place, {96, 96}), {});
    }
    Offscreen::Capture(list);

    std::vector<double> times;
    for (int frame = 0; frame < 200; ++frame) {
        const Instant start = Now();
        Offscreen::Submit(list);
        Offscreen::Finish();
        times.push_back(MillisecondsSince(start));
        std::this_thread::sleep_until(start + std::chrono::duration<double>(Driver::FrameTime));
    }
    return Median(times);
}

Replay MeasureALevel(Instant processStart) {
    Bench bench(BusiestLevel - 1);
    bench.Draw();
    Print(stdout, "main to first frame: {:.0f} ms\n", MillisecondsSince(processStart));

    // Only a win fills the prefetch.
    bench.Reach("playButton");
    Driver::Wait(1);
    bench.Draw();
    const Frames level = bench.Measure([&] {
        bench.Tap("playButton");
        bench.Reach("hintButton");
        bench.Do(R"({"do":"find"})");
        bench.Reach("levelEndNextButton");
    });
    Print(stdout, "longest frame from play to the end panel: {:.1f} ms\n", std::ranges::max(level.whole));

    bench.Press("levelEndNextButton");
    bench.Reach("hintButton");
    bench.Draw();
    const Frames pan = bench.Measure([&] {
        for (int lap = 0; lap < 3; ++lap) {
            bench.Do(R"({"do":"drag","from":[300,1000],"to":[900,2100],"seconds":1})");
            bench.Do(R"({"do":"drag","from":[900,2100],"to":[300,1000],"seconds":1})");
        }
    });
    const double resident = ResidentMegabytes();
    Print(stdout, "resident in a level: {:.0f} MB, of which pictures {:.0f} MB\n", resident, bench.Draw());
    const double floor =
        MeasureFloor(AddressableManager::LoadedLevel(SectionManager::GetLevelIdString(BusiestLevel))->picture);
    Print(stdout, "floor: {:.2f} ms\n", floor);
    Print(stdout, "frame while panning: {:.2f} ms, {:.2f} x the floor\n", Median(pan.whole), Median(pan.whole) / floor);
    Print(stdout, "the game's own work in it: {:.2f} ms, {} draw calls\n", Median(pan.own), pan.mostDrawCalls);
    return FindReplay();
}

/// Seconds from the start of the game to its home screen, and a second of frames there, by which the fetched values are
/// in use.
double SecondsToHome(const Json::Map& fetched) {
    const Instant start = Now();
    Bench bench(BusiestLevel - 1, fetched);
    bench.Reach("playButton");
    Driver::Wait(1);
    return MillisecondsSince(start) / 1000;
}

/// A start whose fetch brings an object of 200,000 members, against an ordinary start.
void MeasureLargeFetch() {
    constexpr int Members = 200'000;
    // Built as text, as the fetch brings it, so that nothing of the game's own reading is spent ahead of the start.
    std::string versions = "{";
    for (int member = 1; member <= Members; ++member)
        versions += Format("{}\"bundle_{}\":1", member > 1 ? "," : "", member);
    versions += "}";
    // Taken in turns, for the load of the machine moves each a good deal.
    std::vector<double> ordinary;
    std::vector<double> large;
    for (int run = 0; run < 5; ++run) {
        ordinary.push_back(SecondsToHome({}));
        large.push_back(SecondsToHome({{"asset_bundle_versions", versions}}));
    }
    Print(stdout, "start to home: {:.2f} s; with a fetch of {} members: {:.2f} s, {:.2f} s more\n", Median(ordinary),
          Members, Median(large), Median(large) - Median(ordinary));
}

void MeasureGrowth(const Replay& replay) {
    Bench bench(replay.firstOrder);
    bench.Press("playButton");
    for (int played = 1; played <= replay.playedAgain; ++played) {
        bench.Reach("hintButton");
        const bool isMeasured = played == 10 || played == replay.playedAgain;
        if (isMeasured)
            bench.Measure([] { Driver::Wait(SettlingSeconds); });
        const double pictures = bench.Draw();
        if (isMeasured)
            Print(stdout, "resident in level {} after {} others: {:.0f} MB, of which pictures {:.0f} MB\n",
                  SectionManager::GetLevelIdString(replay.firstOrder + played - 1), played - 1, ResidentMegabytes(),
                  pictures);
        bench.Do(R"({"do":"find"})");
        bench.Press("levelEndNextButton");
        Driver::Wait(3);
    }
}

/// The least, the median and the most of `values`, in milliseconds.
std::string Spread(const std::vector<double>& values) {
    return Format("{:.0f} / {:.0f} / {:.0f} ms", std::ranges::min(values), Median(values), std::ranges::max(values));
}

/// The times in which `count` forms sent at once are answered, and the statuses they are answered with.
std::pair<std::vector<double>, std::map<int, int>> AnswerAtOnce(const Server& server, int count,
                                                                const std::function<HttpForm(int)>& formOf) {
    std::vector<std::future<std::pair<double, int>>> answers;
    const std::string address = server.Address();
    for (int form = 0; form < count; ++form)
        answers.push_back(std::async(std::launch::async, [&, form] {
            const Instant start = Now();
            httplib::Client client(address.substr(0, address.size() - 1));
            client.set_read_timeout(std::chrono::seconds(60));
            const httplib::Result answer =
                client.Post("/loaduser.php", Http::Encode(formOf(form)), "application/x-www-form-urlencoded");
            return std::pair{MillisecondsSince(start), answer ? answer->status : 0};
        }));
    std::vector<double> times;
    std::map<int, int> statuses;
    for (auto& answer : answers) {
        const auto [time, status] = answer.get();
        times.push_back(time);
        ++statuses[status];
    }
    return {times, statuses};
}

std::string Statuses(const std::map<int, int>& statuses) {
    std::vector<std::string> counts;
    for (const auto& [status, count] : statuses)
        counts.push_back(Format("{} x {}", count, status));
    return Join(counts, ", ");
}

/// Twenty loads at once while another program holds the records: whole, and for a write of its own.
void MeasureFormsUnderALock() {
    const TemporaryFolder folder;
    const Server server({.data = folder / "."});
    const auto load = [](int form) { return HttpForm{{"id", Format("p{}", form)}}; };
    AnswerAtOnce(server, 1, load);
    for (const char* how : {"EXCLUSIVE", "IMMEDIATE"}) {
        sqlite3* other = nullptr;
        sqlite3_open((folder / "players.sqlite").c_str(), &other);
        sqlite3_exec(other, Format("BEGIN {}", how).c_str(), nullptr, nullptr, nullptr);
        const auto [times, statuses] = AnswerAtOnce(server, 20, load);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        Print(stdout, "20 loads at once beside BEGIN {}: {} ({})\n", how, Spread(times), Statuses(statuses));
    }
    const auto [times, statuses] = AnswerAtOnce(server, 20, load);
    Print(stdout, "20 loads at once, nothing held: {} ({})\n", Spread(times), Statuses(statuses));
}

/// A `lanternook-server` of its own, the program at `program`, on a data folder of its own, from its construction to
/// its destruction. It serves more connections than the clients open, and from one address as many as from many.
class ServerProgram {
public:
    ServerProgram(const std::filesystem::path& program, const std::string& codes) {
        std::ofstream(_folder / "redeem_codes.txt") << codes;
        _port = FreePort();
        const std::string port = std::to_string(_port);
        const std::string data = (_folder / ".").string();
        std::vector<std::string> words{program.string(),
                                       "--port",
                                       port,
                                       "--data",
                                       data,
                                       "--packages",
                                       data,
                                       "--connections",
                                       "1000",
                                       "--connections-per-address",
                                       "0"};
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (_folder / "errors.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int failure = posix_spawn(&_process, program.c_str(), &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failure != 0)
            throw std::runtime_error(Format("Cannot start {}", program.string()));
        for (int tries = 0; tries < 500; ++tries) {
            if (httplib::Client("127.0.0.1", _port).Get("/"))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        throw std::runtime_error(Format("{} does not answer", program.string()));
    }

    ~ServerProgram() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    int Port() const { return _port; }

private:
    static int FreePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

    TemporaryFolder _folder;
    int _port = 0;
    pid_t _process = 0;
};

/// The times of a run's forms, in milliseconds, those that were answered 200, and for how long it ran.
struct FormRun {
    std::vector<double> answered;
    std::map<int, int> failed;
    double seconds = 0;
};

/// The `form`th form of client `client`: its path and its fields.
using FormOf = std::function<std::pair<std::string, HttpForm>(int client, int form)>;

HttpForm SaveOf(int client, int level) {
    return {{"id", Format("p{}", client)},
            {"level", std::to_string(level)},
            {"legendary", "1"},
            {"endless", "2"},
            {"epic", "0"},
            {"hint", "3"},
            {"rocket", "4"},
            {"platform", "EDITOR"}};
}

/// What a game sends: as many saves as loads, a redeem code now and then, and now and then a deletion.
std::pair<std::string, HttpForm> MixedForm(int client, int form) {
    switch (form % 10) {
    case 0:
    case 1:
    case 2:
    case 3: return {"/saveuserv2.php", SaveOf(client, form + 2)};
    case 4:
    case 5:
    case 6:
    case 7: return {"/loaduser.php", {{"id", Format("p{}", client)}}};
    case 8:
        return {"/redeem.php",
                {{"code", "BENCH1"}, {"id", Format("p{}", client)}, {"ask", Format("{}-{}", client, form)}}};
    default: return {"/deleteuser.php", {{"id", Format("gone-{}-{}", client, form)}}};
    }
}

std::pair<std::string, HttpForm> SaveAlone(int client, int form) {
    return {"/saveuserv2.php", SaveOf(client, form + 2)};
}

/// The status of a form sent from `from`, one of loopback's addresses, or 0 when no answer came. Each client has an
/// address of its own, as players have, so that the connections that the server has closed lately, which the system
/// keeps for a while, do not hold up the next.
int Post(const ServerProgram& server, const std::string& from, const std::string& path, const HttpForm& form) {
    const std::string body = Http::Encode(form);
    const std::string request = Format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                       "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                                       path, body.size(), body);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.Port())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string heard;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        std::array<char, 4096> buffer{};
        for (ssize_t received = 0; (received = recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
            heard.append(buffer.data(), static_cast<std::size_t>(received));
    }
    close(socket);
    return heard.starts_with("HTTP/1.1 ") ? std::atoi(heard.c_str() + 9) : 0;
}

/// `clients` clients that each send their forms one after another, each on a connection of its own as the game does,
/// for `seconds`.
FormRun RunForms(const ServerProgram& server, int clients, double seconds, const FormOf& formOf) {
    const auto addressOf = [](int client) { return Format("127.1.{}.{}", client / 250, client % 250 + 1); };
    for (int client = 0; client < clients; ++client)
        Post(server, addressOf(client), "/saveuserv2.php", SaveOf(client, 1));
    const Instant start = Now();
    const Instant end =
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::future<FormRun>> runs;
    for (int client = 0; client < clients; ++client)
        runs.push_back(std::async(std::launch::async, [&, client] {
            FormRun run;
            for (int form = 0; Now() < end; ++form) {
                const auto [path, fields] = formOf(client, form);
                const Instant sent = Now();
                const int status = Post(server, addressOf(client), path, fields);
                if (status == 200)
                    run.answered.push_back(MillisecondsSince(sent));
                else
                    ++run.failed[status];
            }
            return run;
        }));
    FormRun whole;
    for (auto& run : runs) {
        FormRun one = run.get();
        whole.answered.insert(whole.answered.end(), one.answered.begin(), one.answered.end());
        for (const auto& [status, count] : one.failed)
            whole.failed[status] += count;
    }
    whole.seconds = MillisecondsSince(start) / 1000;
    return whole;
}

double Percentile(std::vector<double> values, double part) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, static_cast<std::size_t>(part * static_cast<double>(values.size()))));
}

/// Bursts of forms from 16, 64 and 128 clients at once, nothing else holding the records, to each of `programs` in
/// turns, so that the load of the machine weighs on each alike.
void MeasureFormBursts(const std::vector<std::filesystem::path>& programs) {
    constexpr int Rounds = 3;
    constexpr double Seconds = 2;
    for (const auto& [name, formOf] :
         {std::pair<const char*, FormOf>{"a mix of forms", MixedForm}, {"saves alone", SaveAlone}})
        for (const int clients : {16, 64, 128}) {
            std::vector<FormRun> runs(programs.size());
            for (int round = 0; round < Rounds; ++round)
                for (std::size_t program = 0; program < programs.size(); ++program) {
                    const ServerProgram server(programs[program], "BENCH1 Hint=1\n");
                    FormRun run = RunForms(server, clients, Seconds, formOf);
                    FormRun& whole = runs[program];
                    whole.answered.insert(whole.answered.end(), run.answered.begin(), run.answered.end());
                    for (const auto& [status, count] : run.failed)
                        whole.failed[status] += count;
                    whole.seconds += run.seconds;
                }
            for (std::size_t program = 0; program < programs.size(); ++program) {
                const FormRun& run = runs[program];
                std::map<int, int> failed = run.failed;
                Print(stdout,
                      "{}, {} clients, {}: {:.0f} forms a second, p50 {:.1f} ms, p99 {:.1f} ms, slowest {:.0f} ms{}\n",
                      name, clients, programs[program].string(), double(run.answered.size()) / run.seconds,
                      Percentile(run.answered, 0.5), Percentile(run.answered, 0.99), std::ranges::max(run.answered),
                      failed.empty() ? "" : Format(", not answered 200: {}", Statuses(failed)));
            }
        }
}

} // namespace
} // namespace lanternook

/// `--forms` measures only the server's forms. `--server PROGRAM`, given once or more, names the `lanternook-server`
/// programs whose bursts of forms are measured side by side; without it, the one beside the benchmark.
int main(int argc, char** argv) {
    lanternook::IgnoreBrokenPipes();
    bool isFormsOnly = false;
    std::vector<std::filesystem::path> servers;
    for (int argument = 1; argument < argc; ++argument) {
        const std::string_view word = argv[argument];
        if (word == "--forms") {
            isFormsOnly = true;
        } else if (word == "--server" && argument + 1 < argc) {
            servers.emplace_back(argv[++argument]);
        } else {
            lanternook::Print(stderr, "Usage: {} [--forms] [--server PROGRAM]...\n", argv[0]);
            return EXIT_FAILURE;
        }
    }
    if (servers.empty())
        servers.push_back(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lanternook-server");
    try {
        lanternook::MeasureFormsUnderALock();
        lanternook::MeasureFormBursts(servers);
        if (isFormsOnly)
            return EXIT_SUCCESS;
        const lanternook::Replay replay = lanternook::MeasureALevel(lanternook::Now());
        lanternook::MeasureLargeFetch();
        lanternook::MeasureGrowth(replay);
    } catch (const std::exception& error) {
        lanternook::Print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
