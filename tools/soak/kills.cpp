#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/storage/temporary_folder.h"
#include "files/print.h"
#include "soak/game_process.h"
#include "soak/players.h"

#include <csignal>
#include <fstream>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

/// The cats found so far in the normal level in hand, as the game stored them.
struct LevelInHand {
    /// The level's order less one.
    int levelIndex = 0;
    std::set<int> foundCats;

    /// Nothing when no level is stored, or what is stored cannot be read.
    static std::optional<LevelInHand> Of(const Json& stored) {
        if (!stored.IsString() || stored.AsString().empty())
            return std::nullopt;
        try {
            const Json record = Json::Parse(stored.AsString());
            LevelInHand level{.levelIndex = record["levelIndex"].AsInt()};
            if (record.Has("CatData"))
                for (const Json& cat : record["CatData"].Items())
                    if (cat["isCatFound"].AsBool())
                        level.foundCats.insert(cat["catID"].AsInt());
            return level;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

/// What a kill must never take away or give twice.
struct Holdings {
    int level = 0;
    int hints = 0;
    int rockets = 0;
    bool isAdFree = false;
    std::optional<LevelInHand> levelInHand;
    /// A failed level waits for a retry or a continue, and so starts afresh next time.
    bool isLevelFailed = false;
    int dailyWins = 0;
    int dailyIndex = 0;
    /// The days, as the game keys them, whose daily picture is done.
    std::set<std::string> dailyDaysFinished;
    /// The weekly event's progress, which only the start of another week takes back.
    std::string eventWeek;
    int eventProgress = 0;
    std::set<std::string> epicCatsOwned;

    static Holdings Of(const Json& prefs) {
        const auto number = [&](const char* key, int otherwise) {
            return prefs.Has(key) ? prefs[key].AsInt() : otherwise;
        };
        Holdings held{.level = number("zorla_level", 1),
                      .hints = number("zorla_hint", 4),
                      .rockets = number("zorla_rocket", 0),
                      .isAdFree = number("zorla_no_ad_status", 0) == 1,
                      .levelInHand = LevelInHand::Of(prefs["zorla_save_load_key"]),
                      .isLevelFailed = number("zorla_level_failed_app_killed", 0) == 1,
                      .dailyWins = number("zorla_dailylevel_completed_count", 0),
                      .dailyIndex = number("zorla_daily_game_index", 0),
                      .eventWeek = prefs["zorla_hard_level_event_last_active_day"].AsPlainText(),
                      .eventProgress = number("zorla_hard_level_event_current_progress", 0)};
        for (const auto& [key, value] : prefs.Members()) {
            if (key.starts_with("zorla_daily_game_finished") && value.AsPlainText() == "1")
                held.dailyDaysFinished.insert(key);
            if (key.starts_with("zorla_epic_cat_claimed_") && value.AsPlainText() == "1")
                held.epicCatsOwned.insert(key);
        }
        return held;
    }

    /// Whether the game must show this level with these cats found when it is next played.
    bool IsMidLevel() const { return levelInHand && levelInHand->levelIndex == level - 1 && !isLevelFailed; }

    std::string ToText() const {
        std::string text =
            Format("level {}, {} hints, {} rockets{}", level, hints, rockets, isAdFree ? ", no ads" : "");
        if (levelInHand)
            text += Format(", level {} stored with cats {} found{}", levelInHand->levelIndex + 1,
                           fmt::join(levelInHand->foundCats, " "), isLevelFailed ? " and failed" : "");
        return text + Format(", {} daily wins at daily {}, event week {} at {}, {} epic cats", dailyWins, dailyIndex,
                             eventWeek, eventProgress, epicCatsOwned.size());
    }
};

/// More than any one tap, find or purchase gives at once.
constexpr int LargestGrant = 30;
/// A fresh level launches up to this many rockets as it opens, all spent as the volley is decided.
constexpr int MostRocketsALevel = 3;

bool Includes(const auto& all, const auto& some) {
    return std::ranges::includes(all, some);
}

/// What is wrong with what a killed action left, or nothing.
std::string Fault(const Holdings& before, const Holdings& after) {
    if (after.level < before.level)
        return "the level went back";
    if (after.level > before.level + 1)
        return "more than one level was won";
    if (before.isAdFree && !after.isAdFree)
        return "a purchase was forgotten";
    // A hint, or a level's rockets, can be spent in the killed action, but nothing can be given twice.
    if (after.hints < before.hints - 1 || after.rockets < before.rockets - MostRocketsALevel)
        return "stock went back";
    if (after.hints > before.hints + LargestGrant || after.rockets > before.rockets + LargestGrant)
        return "stock grew by more than one grant";
    // Found cats stay found until the level is won, failed or given up; the failure flag is set before a kill can
    // come between a failure and what is stored of it.
    if (before.IsMidLevel() && after.level == before.level && !after.isLevelFailed &&
        !(after.levelInHand && after.levelInHand->levelIndex == before.levelInHand->levelIndex &&
          Includes(after.levelInHand->foundCats, before.levelInHand->foundCats)))
        return "found cats went back";
    if (after.dailyWins < before.dailyWins || !Includes(after.dailyDaysFinished, before.dailyDaysFinished))
        return "a daily win was forgotten";
    if (after.dailyWins > before.dailyWins + 1)
        return "more than one daily picture was won";
    if (after.dailyIndex < before.dailyIndex || after.dailyIndex > before.dailyIndex + 1)
        return "the daily picture jumped";
    if (after.eventWeek == before.eventWeek && after.eventProgress < before.eventProgress)
        return "the event's progress went back";
    if (after.eventProgress > before.eventProgress + 1)
        return "more than one event level was won";
    if (!Includes(after.epicCatsOwned, before.epicCatsOwned))
        return "an epic cat was lost";
    return "";
}

struct Move {
    std::string command;
    Json::Map members;
};

/// How long the last cat of a level flies to its goal before the level is won, in seconds of the game.
constexpr float LastFlightSeconds = 0.9f;
/// Apart from the kills, the clock moves on at each start by about as much as was played since the last.
constexpr double MinutesBetweenStarts = 15;

/// One player's folder, and the game that is killed over and over on it.
class Killer {
public:
    Killer(const fs::path& scratch, std::uint64_t seed, int faultSignal)
        : _random(seed), _folder(scratch / "player"), _remote(scratch / "remote.json"), _prefs(scratch / "prefs.json"),
          // A weekend, when the weekly event is on, and through a midnight, when a new daily picture comes.
          _now(DateTime(2025, 3, 8, 9).AddHours(static_cast<double>(seed % 8) * 3)), _killSignal(faultSignal) {
        std::ofstream(_remote) << Content::Read("remote_config.json");
        // A player who is past the lessons, somewhere in the first sections.
        std::ofstream(_prefs) << Json(Json::Map{{"zorla_level", _random.Int(2, 56)},
                                                {"zorla_tutorial", 1},
                                                {"zorla_tutorial_zoom", 1},
                                                {"zorla_tutorial_hint", 1}})
                                     .ToText();
    }

    void Start(std::uint64_t gameSeed) {
        _game.emplace(_folder, _remote, _prefs, gameSeed, _now, std::exchange(_killSignal, SIGKILL));
        _now = _now.AddMinutes(MinutesBetweenStarts);
        _game->Do("set", {{"purchase", "complete"}, {"rewarded", "pay"}});
        // Long enough for the backend to answer, and for a purchase of the last run to be paid for now.
        _game->Do("wait", {{"seconds", 3}});
    }

    /// The game again, on the same folder, without storing the first start's preferences over what it has saved.
    void Restart(std::uint64_t gameSeed) {
        _game.reset();
        std::ofstream(_prefs, std::ios::trunc) << "{}";
        Start(gameSeed);
    }

    /// Plays a while, then kills the game during one more move. Returns what the player held just before that move, or
    /// nothing when the game was not killed after all.
    std::optional<Holdings> PlayAndKill() {
        try {
            for (int count = _random.Int(0, 30); count > 0; --count) {
                Move move = RandomAction();
                _game->Do(move.command, std::move(move.members));
            }
            Move last = _random.Int(0, 4) == 0 && FindAll() ? LastFlight() : RandomAction();
            Holdings before = Held();
            const std::chrono::microseconds delay(_random.Int(0, 250'000));
            if (!_game->KillDuring(last.command, std::move(last.members), delay))
                return std::nullopt;
            return before;
        } catch (const GameQuit&) {
            // Deleting the account starts the player afresh, and is no kill.
            return std::nullopt;
        }
    }

    Holdings Held() { return Holdings::Of(_game->Do("prefs")["prefs"]); }

    /// What is wrong with the level in hand as the player finds it again, or nothing. What is stored may be whole and
    /// still be shown otherwise.
    std::string Resume(const Holdings& before, const Holdings& after) {
        if (!before.IsMidLevel() || !after.IsMidLevel() || after.level != before.level)
            return "";
        const Json sight = EnterLevel();
        std::set<int> shown;
        for (const Json& cat : sight["cats"].Items())
            if (cat["found"].AsBool())
                shown.insert(cat["id"].AsInt());
        if (!Includes(shown, before.levelInHand->foundCats))
            return Format("found cats went back: level {} shows {} found", after.level,
                          shown.empty() ? "no cat" : Format("only cats {}", fmt::join(shown, " ")));
        if (shown.size() < sight["cats"].Items().size())
            return "";
        // Nothing is left to find, so the level must be won, and not be played again.
        _game->Do("wait", {{"seconds", 5}});
        return Held().level > after.level ? ""
                                          : Format("level {}, whose every cat was found, is played again", after.level);
    }

private:
    /// From wherever the game starts into the normal level, past the popups that greet the player. Returns what is to
    /// be seen there.
    Json EnterLevel() {
        constexpr int Tries = 40;
        Json sight;
        for (int tries = 0; tries < Tries; ++tries, _game->Do("wait", {{"seconds", 0.5}})) {
            sight = _game->Do("see");
            if (!sight["cats"].Items().empty())
                return sight;
            if (const std::optional<std::string> button = WayOn(sight))
                _game->Do("tap", {{"button", *button}});
        }
        throw SoakFailure("the level in hand cannot be reached from " + sight.ToText());
    }

    /// The home screen's play button, or what puts an open popup away, closing first. A popup's own play button would
    /// lead into another kind of level.
    static std::optional<std::string> WayOn(const Json& sight) {
        constexpr std::array PuttingAway{"close", "continue", "skip", "okbutton", "claim"};
        const bool isCovered = !sight["popups"].Items().empty() || !sight["dialog"].IsNull();
        for (const char* word : isCovered ? std::span(PuttingAway) : std::span(PuttingAway).first(0))
            for (const Json& button : sight["buttons"].Items())
                if (ToLower(button["name"].AsString()).find(word) != std::string::npos)
                    return button["name"].AsString();
        for (const Json& button : sight["buttons"].Items())
            if (!isCovered && button["name"].AsString() == "playButton")
                return button["name"].AsString();
        return std::nullopt;
    }

    /// Finds every cat left in the level on screen. False when there was none to find.
    bool FindAll() {
        if (!Table::IsPlayable(_game->Do("see")))
            return false;
        return _game->Do("find")["found"].AsInt() > 0;
    }

    /// Waits for a while, as the last cat found flies to its goal.
    Move LastFlight() { return {"wait", {{"seconds", _random.Float(0, LastFlightSeconds - 0.1f)}}}; }

    Move RandomAction() {
        const Json sight = _game->Do("see");
        const Json::List& buttons = sight["buttons"].Items();
        const int roll = _random.Int(0, 10);
        if (roll < 5 && !buttons.empty())
            return {"tap", {{"button", _random.Pick(buttons)["name"]}}};
        if (roll < 8)
            return {"find", {{"count", _random.Int(1, 30)}}};
        if (roll < 9)
            return {"drag",
                    {{"from", Json::List{Screen::Width() / 2, Screen::Height() / 2}},
                     {"to", Json::List{_random.Float(0, Screen::Width()), _random.Float(0, Screen::Height())}},
                     {"seconds", 0.3}}};
        return {"wait", {{"seconds", _random.Float(0.2f, 3)}}};
    }

    Random _random;
    fs::path _folder;
    fs::path _remote;
    fs::path _prefs;
    DateTime _now;
    int _killSignal;
    std::optional<GameProcess> _game;
};

} // namespace

void KillAtRandom(std::uint64_t seed, int kills, int faultSignal) {
    // A game that has gone is found at its missing reply, not by a signal at the next command.
    std::signal(SIGPIPE, SIG_IGN);
    TemporaryFolder scratch;
    Killer killer(scratch.Path(), seed, faultSignal);
    int kill = 0;
    try {
        killer.Start(seed);
        for (kill = 1; kill <= kills; ++kill) {
            const std::optional<Holdings> before = killer.PlayAndKill();
            killer.Restart(seed + kill);
            if (!before)
                continue;
            const Holdings after = killer.Held();
            std::string fault = Fault(*before, after);
            if (fault.empty())
                fault = killer.Resume(*before, after);
            if (!fault.empty())
                throw SoakFailure(Format("{} (before: {}; after: {})", fault, before->ToText(), after.ToText()));
        }
        Print(stdout, "seed {} after {} kills: {}\n", seed, kills, killer.Held().ToText());
    } catch (const SoakFailure& failure) {
        throw SoakFailure(Format("seed {}, kill {}: {}", seed, kill, failure.what()));
    }
}

} // namespace lanternook
