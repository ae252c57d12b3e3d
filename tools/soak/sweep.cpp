#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/temporary_folder.h"
#include "files/print.h"
#include "server/server.h"
#include "soak/game_process.h"
#include "soak/paying_actions.h"
#include "soak/players.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <httplib.h>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

constexpr double FramesASecond = 60;
/// Each tap is a frame with the finger down and one with it up.
constexpr int FramesATap = 2;
/// A clean quit, as a closed window, comes at every this many frames of a window.
constexpr int FramesBetweenQuits = 10;
/// The stored values must be still this long at the end of a window, or it ends before the game is idle.
constexpr int QuietFrames = 60;
/// Of the game, for a button or a playable picture to come; anything longer is a dead end.
constexpr double LongestAwaitSeconds = 30;
/// That greet a player at home, one after the other.
constexpr int MostPopupsAtHome = 20;
/// While waiting for something to be seen.
constexpr int FramesBetweenLooks = 6;
/// Home stays uncovered this long when nothing more is coming to greet the player.
constexpr int BareHomeFrames = 60;
/// After a restart, for the game to pay what it owes and for the player to put away what greets them.
constexpr double SettleSeconds = 10;
/// Real seconds that one case may take.
constexpr int LongestCaseSeconds = 300;

/// From the first start to the start again after a stop, on the wall clock.
constexpr double MinutesToRestart = 30;

/// Stored values that are no payment, and differ between two runs however alike: each key, and why.
struct Unpaid {
    std::string_view key;
    std::string_view reason;
};
constexpr std::string_view ShownProgress =
    "what a progress bar last showed, from which it next shows the progress moving";
constexpr std::array Unpaids{
    Unpaid{"zorla_levelprogress_data_key", "the times of the level's moves, for the game's figures"},
    Unpaid{"zorla_ad_total_revenue", "what ads earned, for the game's figures"},
    Unpaid{"level_started_event_level", "the level whose start was told to the game's figures"},
    Unpaid{"zorla_interstitial_count", "an ad break comes only when a level's end is played on"},
    Unpaid{"zorla_daily_quest_previous_progress", ShownProgress},
    Unpaid{"zorla_daily_game_previous_reward_progress", ShownProgress},
    Unpaid{"zorla_hard_level_event_previous_progress", ShownProgress},
    Unpaid{"zorla_daily_task_mission_previous_progress_LEVEL", ShownProgress},
    Unpaid{"zorla_daily_task_mission_previous_progress_STREAK", ShownProgress},
    Unpaid{"zorla_daily_task_mission_previous_progress_CAT", ShownProgress},
    Unpaid{"zorla_daily_task_mission_previous_progress_BLACKCAT", ShownProgress},
    Unpaid{"zorla_daily_task_mission_previous_progress_DAILY", ShownProgress},
};

bool IsUnpaid(std::string_view key) {
    return std::ranges::any_of(Unpaids, [&](const Unpaid& unpaid) { return key == unpaid.key; });
}

/// The local store's record of the player's transactions, compared beside the stored values under this name.
constexpr std::string_view StoreRecord = "device/store.json";

/// The store's record as the sweep compares it: a transaction's id holds the time it was paid at, so the unconfirmed
/// ones are compared by their products.
Json ComparableStoreRecord(const fs::path& file) {
    std::ifstream in(file);
    if (!in)
        return Json();
    const std::string text(std::istreambuf_iterator<char>(in), {});
    try {
        Json::Map record = Json::Parse(text).Members();
        if (Json* const unconfirmed = record.Find("unconfirmed"); unconfirmed && unconfirmed->IsList()) {
            Json::List products;
            for (const Json& transaction : unconfirmed->Items())
                products.push_back(transaction["productId"]);
            std::ranges::sort(products, {}, [](const Json& product) { return product.ToText(); });
            *unconfirmed = std::move(products);
        }
        return record;
    } catch (const std::exception&) {
        return text;
    }
}

/// The server's records, compared beside the stored values under this name.
constexpr std::string_view ServerRecords = "server/players.sqlite";

/// The rows that the server's records hold of deletions, grants and progress, each table in order. An ask's id is
/// random, so a grant is compared by its code and player.
Json ComparableServerRecords(const fs::path& file) {
    sqlite3* database = nullptr;
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK ? database : nullptr,
        sqlite3_close);
    if (!closing)
        return Json();
    sqlite3_busy_timeout(database, 2000);
    Json::Map records;
    for (const char* const query :
         {"SELECT id, deletions FROM deleted_players ORDER BY id", "SELECT code, player FROM redeemers ORDER BY 1, 2",
          "SELECT code, uses FROM redemptions ORDER BY code",
          "SELECT id, level, legendary, endless, hint, rocket FROM players ORDER BY id"}) {
        sqlite3_stmt* statement = nullptr;
        Json::List rows;
        if (sqlite3_prepare_v2(database, query, -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW) {
                Json::List row;
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    const unsigned char* const text = sqlite3_column_text(statement, column);
                    row.emplace_back(text ? Json(reinterpret_cast<const char*>(text)) : Json());
                }
                rows.emplace_back(std::move(row));
            }
        sqlite3_finalize(statement);
        records[query] = std::move(rows);
    }
    return records;
}

/// What a key holds, as the sweep compares it.
Json Comparable(std::string_view key, const Json& value) {
    // A purchase paid at the next start is paid under a transaction of that start's time.
    if (key == "zorla_iap_delivered_transactions" && value.IsString())
        return std::ranges::count_if(Split(value.AsString(), ','), [](const auto& id) { return !Trim(id).empty(); });
    // So do the unlimited lives that it brings, which start as it is paid.
    if (key == "zorla_unlimited_life_starting_time")
        return !value.IsNull();
    if (key != "zorla_save_load_key" || !value.IsString() || value.AsString().empty())
        return value;
    // The level in hand, whose cats are compared whatever order they were found in.
    try {
        Json::Map record = Json::Parse(value.AsString()).Members();
        if (Json* const cats = record.Find("CatData"); cats && cats->IsList()) {
            Json::List sorted = cats->Items();
            std::ranges::sort(sorted, {}, [](const Json& cat) { return cat["catID"].AsInt(); });
            *cats = std::move(sorted);
        }
        return record;
    } catch (const std::exception&) {
        return value;
    }
}

/// Every stored value that a payment may touch, each as it is compared.
Json::Map Holdings(const Json& prefs) {
    Json::Map held;
    for (const auto& [key, value] : prefs.Members()) {
        // No notice waits, whether the list was emptied once the last was told or never written: a player who types a
        // code again after a stop is told that it was paid already, which the uninterrupted player never asked.
        const bool isNoNotice = key == "zorla_account_notices" && value == Json("");
        if (!IsUnpaid(key) && !isNoNotice)
            held[key] = Comparable(key, value);
    }
    return held;
}

Json ValueOf(const Json::Map& held, std::string_view key) {
    const Json* const value = held.Find(key);
    return value ? *value : Json();
}

/// The keys whose values differ, each with both values; empty when all match.
std::string Differences(const Json::Map& expected, const Json::Map& seen) {
    std::vector<std::string> lines;
    std::set<std::string> keys;
    for (const auto& [key, value] : expected)
        keys.insert(key);
    for (const auto& [key, value] : seen)
        keys.insert(key);
    for (const std::string& key : keys) {
        const Json wanted = ValueOf(expected, key);
        const Json got = ValueOf(seen, key);
        if (!(expected.Contains(key) && seen.Contains(key) && wanted == got))
            lines.push_back(Format("{} {} instead of {}", key, got.ToText(), wanted.ToText()));
    }
    return Join(lines, "; ");
}

/// Stands before the game's server and passes each form on, but loses the reply to the first redeem on its way back,
/// as a phone between networks does: the server has answered, and the game hears only that the request failed. It
/// answers the first `failedSignInLoads` loads that follow a sign-in, and while `isFailingDeletions` every deletion,
/// with the server's own failure, and those never reach it.
class LossyFront {
public:
    LossyFront(const std::string& server, int failedSignInLoads, bool isFailingDeletions)
        : _server(server.substr(0, server.size() - 1)), _failedSignInLoads(failedSignInLoads),
          _isFailingDeletions(isFailingDeletions) {
        _http.Post("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const bool isSignInLoad = request.matches[1] == "loaduser.php" && request.get_param_value("signin") == "1";
            if ((isSignInLoad && _failedSignInLoads.fetch_sub(1) > 0) ||
                (_isFailingDeletions && request.matches[1] == "deleteuser.php")) {
                response.status = 503;
                response.set_content("error: the server failed", "text/plain");
                return;
            }
            httplib::Client client(_server);
            const httplib::Result answer =
                client.Post(request.path, request.body, request.get_header_value("Content-Type"));
            if (!answer || (request.matches[1] == "redeem.php" && !_hasLostOne.exchange(true))) {
                response.status = 502;
                return;
            }
            response.status = answer->status;
            response.set_content(answer->body, answer->get_header_value("Content-Type"));
        });
        _address = Format("http://127.0.0.1:{}/", _http.bind_to_any_port("127.0.0.1"));
        _listener = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running())
            std::this_thread::yield();
    }
    LossyFront(const LossyFront&) = delete;
    LossyFront& operator=(const LossyFront&) = delete;
    ~LossyFront() {
        _http.stop();
        _listener.join();
    }

    /// The base address, ending in "/".
    const std::string& Address() const { return _address; }

private:
    std::string _server;
    std::atomic<int> _failedSignInLoads;
    bool _isFailingDeletions;
    std::atomic<bool> _hasLostOne = false;
    httplib::Server _http;
    std::string _address;
    std::thread _listener;
};

/// Where a run stops: a kill or a clean quit just after this many frames of the window.
struct Stop {
    int frame = 0;
    bool isQuit = false;
};

/// One player's folder, played through one paying action, and started again after it.
class Play {
public:
    Play(const PayingAction& action, std::uint64_t seed, const fs::path& scratch)
        : _action(action), _serverFolder(scratch / "server"), _seed(seed), _folder(scratch / "player"),
          _remote(scratch / "remote.json"), _prefs(scratch / "prefs.json") {
        Json::Map remote = Json::Parse(Content::Read("remote_config.json")).Members();
        for (const auto& [key, value] : action.remote)
            remote[key] = value;
        if (!action.codes.empty() || action.comparesServer) {
            fs::create_directories(_serverFolder);
            std::ofstream(_serverFolder / "redeem_codes.txt") << action.codes;
            _server.emplace(Server::Options{.data = _serverFolder});
            _front.emplace(_server->Address(), action.failedSignInLoads, action.isFailingDeletions);
            remote["server_parameters"] = _front->Address();
        }
        std::ofstream(_remote) << Json(std::move(remote)).ToText();
        std::ofstream(_prefs) << Json(action.prefs).ToText();
    }

    /// Plays up to the action. Throws when a step on the way cannot be taken.
    void Lead() {
        Start(_action.now);
        _started = Held();
        for (const Step& step : _action.lead)
            Take(step, "on the way to it");
    }

    /// Plays the action through its whole window. Returns the frames at which the stored values changed, and gives
    /// each frame at which a stop can come to `reached`.
    std::vector<int> PlayThrough(std::vector<int>& reached) {
        std::vector<int> changes;
        Json::Map held = Held();
        _onFrame = [&] {
            reached.push_back(_frame);
            Json::Map now = Held();
            if (now != held)
                changes.push_back(_frame);
            held = std::move(now);
            if (!_action.told.empty() && IsTold(_game->Do("see")))
                _lastToldFrame = _frame;
        };
        _isFrameByFrame = true;
        PlayAct(std::nullopt);
        _onFrame = nullptr;
        return changes;
    }

    /// Plays the action up to the stop, and kills or quits there. False when the window ended first.
    bool PlayTo(Stop stop) {
        if (!PlayAct(stop.frame))
            return false;
        if (stop.isQuit)
            Quit();
        else
            _game->Kill();
        _game.reset();
        return true;
    }

    /// Takes `steps` uncounted, as the player plays on after the window or comes back to the level.
    void PlayOn(const std::vector<Step>& steps, std::string_view when) {
        _frame = -1;
        _end.reset();
        for (const Step& step : steps)
            Take(step, when);
    }

    /// Kills the game where it stands, before the action.
    void Kill() {
        _game->Kill();
        _game.reset();
    }

    void Quit() {
        try {
            _game->Do("quit");
        } catch (const GameQuit&) {
        }
        _game.reset();
    }

    /// Starts again on the same folder and lets the game settle, putting away what greets the player, as a player
    /// does who closes each popup. Returns what is stored then.
    Json::Map Restart() {
        _game.reset();
        _saveBlocker.reset();
        std::ofstream(_prefs, std::ios::trunc) << "{}";
        Start(_action.now.AddMinutes(MinutesToRestart));
        _isToldAtRestart = false;
        for (int frame = 0, popups = 0; frame < std::lround(SettleSeconds * FramesASecond);
             frame += FramesBetweenLooks) {
            const Json sight = _game->Do("see");
            _isToldAtRestart = _isToldAtRestart || IsTold(sight);
            if (IsCovered(sight) && popups < MostPopupsAtHome)
                if (const std::optional<std::string> way = WayOut(sight)) {
                    _game->Do("tap", {{"button", *way}});
                    ++popups;
                }
            _game->Do("wait", {{"seconds", FramesBetweenLooks / FramesASecond}});
        }
        return Held();
    }

    Json Stored() { return _game->Do("prefs")["prefs"]; }
    /// What is stored, and the store's record, as they are compared.
    Json::Map Held() {
        Json::Map held = Holdings(Stored());
        held[std::string(StoreRecord)] = ComparableStoreRecord(_folder / StoreRecord);
        if (_action.comparesServer)
            held[std::string(ServerRecords)] = ComparableServerRecords(_serverFolder / "players.sqlite");
        return held;
    }
    int Frame() const { return _frame; }
    /// The last frame of the window after which the action's told text was on the screen; -1 when it never was.
    int LastToldFrame() const { return _lastToldFrame; }
    /// Whether the last start showed the told text while the game settled.
    bool IsToldAtRestart() const { return _isToldAtRestart; }
    /// What the player held as the game first started.
    const Json::Map& Started() const { return _started; }

private:
    void Start(DateTime now) {
        _game.emplace(_folder, _remote, _prefs, _seed, now, SIGKILL);
        _game->Do("set", {{"purchase", "complete"}, {"rewarded", "pay"}});
        for (const auto& [member, value] : _action.set)
            _game->Do("set", {{member, value}});
    }

    /// The action's steps; with an `end`, up to that frame only. False when the window ended before it.
    bool PlayAct(std::optional<int> end) {
        _frame = -1;
        _end = end;
        try {
            for (const Step& step : _action.act) {
                Take(step, _frame < 0 ? "as the action" : "after the action");
                if (_frame < 0) {
                    _frame = 0;
                    if (_onFrame)
                        _onFrame();
                }
            }
        } catch (const StopReached&) {
            return true;
        }
        return end && *end == _frame;
    }

    struct StopReached {};

    /// Frames that the window can run before its stop, of the `frames` that are wanted.
    long FramesBeforeStop(long frames) const {
        return _frame < 0 || !_end ? frames : std::min<long>(frames, *_end - _frame);
    }

    void RunFrames(long frames) {
        if (_frame >= 0 && _end && _frame >= *_end)
            throw StopReached();
        const long running = FramesBeforeStop(frames);
        if (_isFrameByFrame && _frame >= 0) {
            for (long frame = 0; frame < running; ++frame) {
                _game->Do("wait", {{"seconds", 1 / FramesASecond}});
                ++_frame;
                _onFrame();
            }
        } else if (running > 0) {
            _game->Do("wait", {{"seconds", static_cast<double>(running) / FramesASecond}});
            if (_frame >= 0)
                _frame += static_cast<int>(running);
        }
        if (running < frames)
            throw StopReached();
    }

    Json Tap(const std::string& button, std::string_view when) {
        if (_frame >= 0 && _end && _frame + FramesATap > *_end)
            throw StopReached();
        const Json reply = _game->Do("tap", {{"button", button}});
        if (!reply["ok"].AsBool())
            throw SoakFailure(Format("{} {}: {}", button, when, reply["error"].AsPlainText()));
        if (_frame >= 0) {
            _frame += FramesATap;
            if (_onFrame)
                _onFrame();
        }
        return reply;
    }

    /// Waits until `isThere` holds of what is to be seen, looking every few frames.
    Json Await(std::string_view what, std::string_view when, const std::function<bool(const Json&)>& isThere) {
        for (long frame = 0; frame < std::lround(LongestAwaitSeconds * FramesASecond); frame += FramesBetweenLooks) {
            if (Json sight = _game->Do("see"); isThere(sight))
                return sight;
            RunFrames(FramesBetweenLooks);
        }
        throw SoakFailure(Format("{} never came {}; seen: {}", what, when, _game->Do("see").ToText()));
    }

    static bool HasButton(const Json& sight, std::string_view name) {
        return std::ranges::any_of(sight["buttons"].Items(),
                                   [&](const Json& button) { return button["name"].AsString() == name; });
    }

    static bool IsCovered(const Json& sight) { return !sight["popups"].Items().empty() || !sight["dialog"].IsNull(); }

    bool IsTold(const Json& sight) const {
        return !_action.told.empty() && std::ranges::any_of(sight["texts"].Items(), [&](const Json& text) {
            return text["text"].AsString() == _action.told;
        });
    }

    void Take(const Step& step, std::string_view when) {
        switch (step.kind) {
        case Step::Kind::Tap:
            Await(Format("button {}", step.name), when, [&](const Json& sight) { return HasButton(sight, step.name); });
            Tap(step.name, when);
            break;
        case Step::Kind::TapIfShown:
            if (HasButton(_game->Do("see"), step.name))
                Tap(step.name, when);
            break;
        case Step::Kind::AwaitPopup:
            Await(Format("popup {}", step.name), when, [&](const Json& sight) {
                return std::ranges::any_of(sight["popups"].Items(),
                                           [&](const Json& popup) { return popup.AsString() == step.name; });
            });
            break;
        case Step::Kind::Wait: RunFrames(std::lround(step.seconds * FramesASecond)); break;
        case Step::Kind::Home: {
            // Puts away whatever greets the player until home can be played from.
            int popups = 0;
            int bareFrames = 0;
            Await("a way on at home", when, [&](const Json& sight) {
                if (!IsCovered(sight))
                    return HasButton(sight, "playButton") && (bareFrames += FramesBetweenLooks) > BareHomeFrames;
                bareFrames = 0;
                if (const std::optional<std::string> way = WayOut(sight); way && popups++ < MostPopupsAtHome)
                    Tap(*way, when);
                return false;
            });
            break;
        }
        case Step::Kind::FindAllBut: {
            const Json sight = Await("a playable level", when, Table::IsPlayable);
            const auto isHiding = [](const Json& cat) { return !cat["found"].AsBool(); };
            const long hiding = std::ranges::count_if(sight["cats"].Items(), isHiding);
            if (hiding > step.count)
                Find(static_cast<int>(hiding - step.count), when);
            break;
        }
        case Step::Kind::Find:
            Await("a playable level", when, Table::IsPlayable);
            Find(step.count, when);
            break;
        case Step::Kind::Command: {
            const Json reply = _game->Do(step.name, step.members);
            if (!reply["ok"].AsBool())
                throw SoakFailure(Format("{} {}: {}", step.name, when, reply["error"].AsPlainText()));
            break;
        }
        case Step::Kind::BlockSaving: BlockSaving(when); break;
        case Step::Kind::AllowSaving: _saveBlocker.reset(); break;
        case Step::Kind::ServerForm: PostToTheServer(step, when); break;
        }
    }

    void PostToTheServer(const Step& step, std::string_view when) {
        if (!_server)
            throw SoakFailure(Format("{} {}: the action has no server of its own", step.name, when));
        httplib::Params fields;
        for (const auto& [name, value] : step.members)
            fields.emplace(name, value.IsString() ? value.AsString() : value.ToText());
        const std::string& address = _server->Address();
        const httplib::Result answer =
            httplib::Client(address.substr(0, address.size() - 1)).Post("/" + step.name, fields);
        if (!answer || answer->status != 200)
            throw SoakFailure(Format("{} {}: the server did not answer", step.name, when));
    }

    /// As another program would: a connection of its own holds the file's write lock until it is closed.
    void BlockSaving(std::string_view when) {
        sqlite3* database = nullptr;
        const int opened = sqlite3_open((_folder / "preferences.db").c_str(), &database);
        _saveBlocker.reset(database);
        if (opened != SQLITE_OK || sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw SoakFailure(Format("the preferences cannot be locked {}: {}", when, sqlite3_errmsg(database)));
    }

    /// A find is whole: it is only ever the action, or before it.
    void Find(int count, std::string_view when) {
        if (_frame >= 0)
            throw SoakFailure("a find cannot come after the action, whose frames are counted");
        const Json reply = _game->Do("find", {{"count", count}});
        if (!reply["ok"].AsBool() || reply["found"].AsInt() != count)
            throw SoakFailure(Format("find {} {}: {}", count, when, reply.ToText()));
    }

    static std::optional<std::string> WayOut(const Json& sight) {
        for (const char* const word :
             {"close", "continue", "confirm", "skip", "okbutton", "later", "nothanks", "claim"})
            for (const Json& button : sight["buttons"].Items())
                if (ToLower(button["name"].AsString()).find(word) != std::string::npos)
                    return button["name"].AsString();
        return std::nullopt;
    }

    const PayingAction& _action;
    fs::path _serverFolder;
    std::optional<Server> _server;
    std::optional<LossyFront> _front;
    std::uint64_t _seed;
    fs::path _folder;
    fs::path _remote;
    fs::path _prefs;
    std::optional<GameProcess> _game;
    int _frame = -1;
    std::optional<int> _end;
    bool _isFrameByFrame = false;
    std::function<void()> _onFrame;
    int _lastToldFrame = -1;
    bool _isToldAtRestart = false;
    Json::Map _started;
    /// Closing the connection gives up its lock.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _saveBlocker{nullptr, sqlite3_close};
};

/// What the uninterrupted run of an action leaves, which every stopped run must leave too.
struct Reference {
    std::string failure;
    /// The last frame of the window.
    int lastFrame = 0;
    std::vector<int> changes;
    /// The frames of the window at which a stop can come: a tap takes two, and stops only before or after it.
    std::vector<int> frames;
    Json::Map expected;
    /// What a stop just before an action that is decided later leaves, which a stop may leave too until the action
    /// stores anything: it then neither spent nor paid.
    Json::Map untouched;
    /// The last frame after which the action's told text was on the screen.
    int lastToldFrame = -1;
};

Json ToJson(const Reference& reference) {
    Json::List changes(reference.changes.begin(), reference.changes.end());
    Json::List frames(reference.frames.begin(), reference.frames.end());
    return Json::Map{{"failure", reference.failure},
                     {"lastFrame", reference.lastFrame},
                     {"changes", std::move(changes)},
                     {"frames", std::move(frames)},
                     {"expected", reference.expected},
                     {"untouched", reference.untouched},
                     {"lastToldFrame", reference.lastToldFrame}};
}

Reference ReferenceOf(const Json& json) {
    Reference reference{.failure = json["failure"].AsString(),
                        .lastFrame = json["lastFrame"].AsInt(),
                        .expected = json["expected"].Members(),
                        .untouched = json["untouched"].Members(),
                        .lastToldFrame = json["lastToldFrame"].AsInt()};
    for (const Json& frame : json["changes"].Items())
        reference.changes.push_back(frame.AsInt());
    for (const Json& frame : json["frames"].Items())
        reference.frames.push_back(frame.AsInt());
    return reference;
}

/// Plays the action uninterrupted, closes the game cleanly when it is idle again, and starts it again; then, for an
/// action that is decided later, once more killed just before the action. What the action names as paid must differ
/// from what the player started with.
Reference PlayUninterrupted(const PayingAction& action, std::uint64_t seed, const fs::path& scratch) {
    Reference reference;
    try {
        Play play(action, seed, scratch);
        play.Lead();
        const Json::Map before = play.Started();
        reference.changes = play.PlayThrough(reference.frames);
        reference.lastFrame = play.Frame();
        reference.lastToldFrame = play.LastToldFrame();
        play.PlayOn(action.finish, "after the window");
        play.Quit();
        reference.expected = play.Restart();
        const bool isToldAgain = play.IsToldAtRestart();
        play.Quit();
        if (action.isDecidedLater) {
            fs::create_directories(scratch / "untouched");
            Play untouched(action, seed, scratch / "untouched");
            untouched.Lead();
            untouched.Kill();
            reference.untouched = untouched.Restart();
            untouched.Quit();
        }
        std::vector<std::string> faults;
        if (action.pays.empty())
            faults.push_back("it names nothing that it pays");
        for (const std::string& key : action.pays)
            if (ValueOf(before, key) == ValueOf(reference.expected, key))
                faults.push_back(Format("{} never changes", key));
        if (!action.told.empty() && reference.lastToldFrame < 0)
            faults.push_back(Format("it never shows \"{}\"", action.told));
        if (!action.told.empty() && isToldAgain)
            faults.push_back(Format("\"{}\" is shown again at the next start", action.told));
        if (reference.changes.empty())
            faults.push_back("its window stores nothing, so what it pays is stored before any stop can come");
        else if (reference.changes.back() > reference.lastFrame - QuietFrames)
            faults.push_back(Format("the window ends at frame {}, but the stored values still change at frame {}",
                                    reference.lastFrame, reference.changes.back()));
        if (!faults.empty())
            faults.push_back(Format("what changed: {}", Differences(before, reference.expected)));
        reference.failure = Join(faults, "; ");
    } catch (const std::exception& error) {
        reference.failure = Format("the action is not reached: {}", error.what());
    }
    return reference;
}

/// What a run stopped at `stop` left that the uninterrupted run did not, or nothing.
std::string PlayStopped(const PayingAction& action, std::uint64_t seed, const Reference& reference, Stop stop,
                        const fs::path& scratch) {
    try {
        Play play(action, seed, scratch);
        play.Lead();
        if (!play.PlayTo(stop))
            return Format("the run ended at frame {} before its stop", play.Frame());
        if (play.Frame() != stop.frame)
            return Format("the run stopped at frame {} in place of {}", play.Frame(), stop.frame);
        Json::Map seen = play.Restart();
        if (!action.told.empty() && play.IsToldAtRestart() != (stop.frame <= reference.lastToldFrame))
            return Format("\"{}\" is {} at the next start", action.told,
                          play.IsToldAtRestart() ? "shown again, though it had gone,"
                                                 : "not shown, though it had not gone,");
        if (!action.replay.empty()) {
            play.PlayOn(action.replay, "on the way back to it");
            play.PlayOn(action.act, "once more");
            play.PlayOn(action.finish, "after it once more");
            play.Quit();
            seen = play.Restart();
        }
        play.Quit();
        const bool isBeforeAnyStore = reference.changes.empty() || stop.frame < reference.changes.front();
        if (action.isDecidedLater && isBeforeAnyStore && Differences(reference.untouched, seen).empty())
            return "";
        Json::Map expected = reference.expected;
        for (const auto& [key, reason] : action.unpaid) {
            expected.Remove(key);
            seen.Remove(key);
        }
        return Differences(expected, seen);
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Where the stops of an action come: at every frame of its window, or with a `slice`, at about one in `slice` of them,
/// chosen by `random`, and always at the frames around each frame at which its uninterrupted run stored something,
/// where a payment split in two would show: a kill just before that frame and one just after it, and a quit at the
/// nearest frames on either side where quits come. An action gets at least one stop.
std::vector<Stop> StopsOf(const Reference& reference, int slice, Random& random) {
    const std::vector<int>& frames = reference.frames;
    const auto isQuitFrame = [](int frame) { return frame % FramesBetweenQuits == 0; };
    std::set<std::pair<int, bool>> around;
    for (const int change : reference.changes) {
        const auto at = std::ranges::lower_bound(frames, change);
        if (at != frames.begin())
            around.insert({*(at - 1), false});
        around.insert({change, false});
        if (const auto before = std::find_if(std::make_reverse_iterator(at), frames.rend(), isQuitFrame);
            before != frames.rend())
            around.insert({*before, true});
        if (const auto after = std::find_if(at, frames.end(), isQuitFrame); after != frames.end())
            around.insert({*after, true});
    }
    std::vector<Stop> stops;
    for (const int frame : frames)
        for (const bool isQuit : {false, true})
            if ((!isQuit || isQuitFrame(frame)) &&
                (slice <= 1 || around.contains({frame, isQuit}) || random.Int(0, slice) == 0))
                stops.push_back({frame, isQuit});
    if (stops.empty() && !frames.empty())
        stops.push_back({random.Pick(frames), false});
    return stops;
}

/// Runs every case in a child process of its own, `jobs` at once, and returns what each wrote.
std::vector<std::string> RunAll(const std::vector<std::function<std::string(const fs::path&)>>& cases, int jobs) {
    struct Running {
        pid_t pid;
        std::size_t index;
        std::chrono::steady_clock::time_point started;
    };
    TemporaryFolder folder;
    std::vector<std::string> results(cases.size());
    std::vector<Running> running;
    std::size_t next = 0;
    const auto reportOf = [&](std::size_t index) { return folder.Path() / Format("case{}.txt", index); };
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && std::ssize(running) < std::max(jobs, 1)) {
            std::fflush(stdout);
            const pid_t pid = fork();
            if (pid == 0) {
                const fs::path scratch = folder.Path() / Format("case{}", next);
                fs::create_directories(scratch);
                std::string result;
                try {
                    result = cases[next](scratch);
                } catch (const std::exception& error) {
                    result = error.what();
                }
                std::ofstream(reportOf(next)) << result;
                std::error_code ignored;
                fs::remove_all(scratch, ignored);
                std::fflush(nullptr);
                _exit(0);
            }
            running.push_back({pid, next, std::chrono::steady_clock::now()});
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (auto run = running.begin(); run != running.end();) {
            int status = 0;
            if (waitpid(run->pid, &status, WNOHANG) == run->pid) {
                std::ifstream file(reportOf(run->index));
                results[run->index] = std::string(std::istreambuf_iterator<char>(file), {});
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    results[run->index] = Format("the case's process ended with status {}", status);
            } else if (std::chrono::steady_clock::now() - run->started > std::chrono::seconds(LongestCaseSeconds)) {
                kill(run->pid, SIGKILL);
                waitpid(run->pid, &status, 0);
                results[run->index] = Format("the case took longer than {} s", LongestCaseSeconds);
            } else {
                ++run;
                continue;
            }
            run = running.erase(run);
        }
    }
    return results;
}

/// Frames as ranges, such as "0-28 31".
std::string Ranges(const std::vector<int>& frames) {
    std::vector<std::string> ranges;
    for (std::size_t first = 0; first < frames.size();) {
        std::size_t last = first;
        while (last + 1 < frames.size() && frames[last + 1] <= frames[last] + FramesATap)
            ++last;
        ranges.push_back(last == first ? std::to_string(frames[first]) : Format("{}-{}", frames[first], frames[last]));
        first = last + 1;
    }
    return Join(ranges, " ");
}

} // namespace

int SweepPayingActions(std::uint64_t seed, const std::vector<std::string>& only, int slice, int jobs) {
    std::signal(SIGPIPE, SIG_IGN);
    const auto started = std::chrono::steady_clock::now();
    std::vector<PayingAction> actions;
    for (PayingAction& action : AllPayingActions())
        if (only.empty() || std::ranges::find(only, action.name) != only.end())
            actions.push_back(std::move(action));
    for (const std::string& name : only)
        if (std::ranges::none_of(actions, [&](const PayingAction& action) { return action.name == name; }))
            throw SoakFailure(Format("there is no paying action {}", name));

    std::vector<std::function<std::string(const fs::path&)>> uninterrupted;
    for (const PayingAction& action : actions)
        uninterrupted.emplace_back([&action, seed](const fs::path& scratch) {
            return ToJson(PlayUninterrupted(action, seed, scratch)).ToText();
        });
    std::vector<Reference> references;
    for (const std::string& result : RunAll(uninterrupted, jobs)) {
        try {
            references.push_back(ReferenceOf(Json::Parse(result)));
        } catch (const std::exception&) {
            references.push_back({.failure = result.empty() ? "the uninterrupted run left nothing" : result});
        }
    }

    struct Case {
        std::size_t action;
        Stop stop;
    };
    std::vector<Case> cases;
    Random random(seed);
    for (std::size_t index = 0; index < actions.size(); ++index)
        if (references[index].failure.empty())
            for (const Stop stop : StopsOf(references[index], slice, random))
                cases.push_back({index, stop});
    std::vector<std::function<std::string(const fs::path&)>> stopped;
    for (const Case& stop : cases)
        stopped.emplace_back([&, stop](const fs::path& scratch) {
            return PlayStopped(actions[stop.action], seed, references[stop.action], stop.stop, scratch);
        });
    const std::vector<std::string> outcomes = RunAll(stopped, jobs);

    int kills = 0;
    int quits = 0;
    int matched = 0;
    int failedActions = 0;
    for (std::size_t index = 0; index < actions.size(); ++index) {
        const Reference& reference = references[index];
        if (!reference.failure.empty()) {
            ++failedActions;
            Print(stdout, "FAILED {}: {}\n", actions[index].name, reference.failure);
            continue;
        }
        int actionKills = 0;
        int actionQuits = 0;
        std::map<bool, std::vector<int>> failedFrames;
        std::map<bool, std::string> firstFault;
        for (std::size_t at = 0; at < cases.size(); ++at) {
            if (cases[at].action != index)
                continue;
            const Stop stop = cases[at].stop;
            ++(stop.isQuit ? actionQuits : actionKills);
            if (outcomes[at].empty()) {
                ++matched;
                continue;
            }
            failedFrames[stop.isQuit].push_back(stop.frame);
            if (!firstFault.contains(stop.isQuit))
                firstFault[stop.isQuit] = Format("frame {}: {}", stop.frame, outcomes[at]);
        }
        kills += actionKills;
        quits += actionQuits;
        Print(stdout, "{} {}: window of {} frames, stored at frames {}; {} kills, {} quits\n",
              failedFrames.empty() ? "matched" : "FAILED", actions[index].name, reference.lastFrame + 1,
              Ranges(reference.changes), actionKills, actionQuits);
        for (const auto& [isQuit, frames] : failedFrames)
            Print(stdout, "  {} at frames {} differ; first, {}\n", isQuit ? "quits" : "kills", Ranges(frames),
                  firstFault[isQuit]);
        failedActions += failedFrames.empty() ? 0 : 1;
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Print(stdout, "{} paying actions, {} kills and {} quits sent, {} matched, {} actions failed, in {:.0f} s\n",
          actions.size(), kills, quits, matched, failedActions, seconds);
    return failedActions;
}

} // namespace lanternook
