#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "files/print.h"
#include "soak/players.h"
#include "soak/trial.h"

#include <chrono>
#include <fstream>
#include <sqlite3.h>
#include <sys/stat.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

/// A damaged folder costs no more than a fresh one: a start, a win and a restart in a minute, in less than 1 GB.
constexpr TrialLimits Limits{.time = std::chrono::seconds(60), .bytes = std::uint64_t{1} << 30};
/// A returning player with every feature on.
constexpr int UsualLevel = 20;
constexpr std::int64_t Top = std::numeric_limits<int>::max();
constexpr std::int64_t Least = std::numeric_limits<int>::min();
/// The day's first log file at the trials' clock.
constexpr const char* DaysLogFile = "Logs/Log_2025-03-07_1.log";

struct StoredCase {
    std::string name;
    TrialSetup setup;
};

/// Writes numbers into the preferences as another program could, with no regard for 32 bits.
void StoreRaw(const fs::path& folder, const std::map<std::string, std::int64_t>& values) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / "preferences.db").c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID", nullptr, nullptr,
                 nullptr);
    for (const auto& [key, value] : values) {
        const std::string row = Format("INSERT OR REPLACE INTO preferences VALUES ('{}', {})", key, value);
        if (sqlite3_exec(database, row.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw SoakFailure(Format("could not store {}: {}", key, sqlite3_errmsg(database)));
    }
    sqlite3_close(database);
}

/// Writes a text into the preferences as another program could, of any length.
void StoreRawText(const fs::path& folder, const std::string& key, const std::string& text) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / "preferences.db").c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(row, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    const bool isStored = sqlite3_step(row) == SQLITE_DONE;
    sqlite3_finalize(row);
    if (!isStored)
        throw SoakFailure(Format("could not store {}: {}", key, sqlite3_errmsg(database)));
    sqlite3_close(database);
}

void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Every case: one stored value made wrong, or one file of the player's folder that is not what it should be.
std::vector<StoredCase> AllCases() {
    const Json::Map shipped = Json::Parse(Content::Read("remote_config.json")).Members();
    std::vector<StoredCase> cases;
    const auto add = [&](std::string name, Json::Map prefs, std::function<void(const fs::path&)> prepare = {},
                         std::string redeemCode = {}) {
        Json::Map player = PlayerAt(UsualLevel);
        // A key stored as nothing stays out, for what the case has put into the file itself.
        for (auto& [key, value] : prefs)
            if (value.IsNull())
                player.Remove(key);
            else
                player[key] = std::move(value);
        cases.push_back({std::move(name),
                         {.remote = shipped,
                          .prefs = std::move(player),
                          .prepare = std::move(prepare),
                          .redeemCode = std::move(redeemCode)}});
    };

    // Numbers that fit in an int, stored as the game would store them.
    const std::pair<const char*, std::vector<std::int64_t>> numbers[] = {
        {"zorla_hard_level_event_total_progress", {Top, 10'000'000, 1'000'000, 1001, -5, Least}},
        {"zorla_hard_level_event_current_progress", {Top, 1000, -5, Least}},
        {"zorla_hard_level_event_previous_progress", {Top, -5}},
        {"zorla_hard_level_event_current_epic_cat_id", {Top, 1000, -5}},
        {"zorla_level_update_v2", {-5, 0, Top, Least}},
        {"zorla_level", {-5, 0, Top, Least}},
        {"zorla_legendary_level", {-5, Top}},
        {"zorla_legendary_loop_level", {-5, Top}},
        {"zorla_hint", {-5, Top}},
        {"zorla_rocket", {-5, Top}},
    };
    for (const auto& [key, values] : numbers)
        for (const std::int64_t value : values)
            add(Format("{} = {}", key, value), {{key, value}});
    add("the loop at the top", {{"zorla_is_playing_legendary", 1},
                                {"zorla_is_playing_legendary_loop", 1},
                                {"zorla_legendary_loop_level", Top}});
    add("the legendary range at the top", {{"zorla_is_playing_legendary", 1}, {"zorla_legendary_level", Top}});
    for (const char* key : {"zorla_level", "zorla_hard_level_event_total_progress", "zorla_hint"})
        add(Format("{} as text", key), {{key, "12"}});
    add("zorla_level as a float", {{"zorla_level", 12.5}});
    // A signed-in player's session of the account, the sign-in that waits for its load, and the account notices that
    // wait for an OK: none of what the game never writes there may sign the player out, wipe or block the device.
    const Json::Map signedIn{{"zorla_sign_in_user_id", "soak"}, {"zorla_sign_in_platform", "EDITOR"}};
    const auto addSignedIn = [&](std::string name, Json::Map prefs) {
        for (const auto& [key, value] : signedIn)
            prefs[key] = value;
        add(std::move(name), std::move(prefs));
    };
    for (const Json& session : {Json(-5), Json(Top), Json(Least), Json("junk"), Json(2.5)})
        addSignedIn(Format("zorla_sign_in_session = {}", session.ToText()), {{"zorla_sign_in_session", session}});
    for (const Json& signingIn : {Json("someone-else"), Json(""), Json(7)})
        addSignedIn(Format("zorla_signing_in_user_id = {}", signingIn.ToText()),
                    {{"zorla_signing_in_user_id", signingIn}});
    for (const Json& session : {Json(-5), Json(Top), Json("junk")})
        add(Format("zorla_deleting_session = {} with no deletion", session.ToText()),
            {{"zorla_deleting_session", session}});
    for (const Json& notices : {Json("Deleted"), Json("purr,,Deleted"), Json(Top), Json(std::string(1 << 20, ','))})
        add(Format("zorla_account_notices = {}", notices.ToText().substr(0, 20)), {{"zorla_account_notices", notices}});
    for (const Json& deletions :
         {Json("purr"), Json(R"([{"id":7}])"), Json("[{}]"), Json(Top), Json(std::string(1 << 20, ','))})
        addSignedIn(Format("zorla_deleting_accounts = {}", deletions.ToText().substr(0, 20)),
                    {{"zorla_deleting_accounts", deletions}});
    add("the level's save as broken JSON", {{"zorla_save_load_key", "{\"cats\": [1, 2"}});
    // Lists far longer than any the game writes, of nothing or of a name that is none of the game's, in the file: each
    // costs no more than one the game wrote.
    const auto addHuge = [&](std::string name, const char* key, std::string piece, std::string before = "",
                             std::string after = "") {
        add(std::move(name), {}, [=](const fs::path& folder) {
            constexpr std::size_t Huge = 40 << 20;
            std::string text = before;
            text.reserve(Huge + before.size() + after.size());
            while (text.size() < Huge)
                text += piece;
            StoreRawText(folder, key, text += after);
        });
    };
    for (const char* key : {"zorla_account_notices", "zorla_redeem_paid_codes", "zorla_redeem_asked_codes",
                            "zorla_iap_delivered_transactions", "halvo_ads_last_five_cpm_values_Interstitial",
                            "zorla_daily_task_last_day", "zorla_last_active_day"})
        for (const char* piece : {",", "x,"})
            addHuge(Format("{} = 40 MB of {}", key, piece), key, piece);
    for (const char* key : {"zorla_redeem_paid_codes", "zorla_redeem_asked_codes"})
        addHuge(Format("{} = a JSON list of 40 MB", key), key, "{},", "[", "{}]");
    addHuge("the level's save with a list of 40 MB", "zorla_save_load_key", R"({"catID":1},)",
            R"({"levelIndex":19,"CatData":[)", "{}]}");
    addHuge("the level's statistics with a list of 40 MB", "zorla_levelprogress_data_key", R"({"Item1":1},)",
            R"({"zoomTimeInSecondsList":[)", "{}]}");
    addHuge("what a level spent with a map of 40 MB", "zorla_level_spent_in_play", R"("k":1,)", R"({"counted":{)",
            R"("k":1}})");
    // A level count below the player's level means that levels were added after they had finished the old ones: they go
    // to the first new level, without the save. A count of 0 is none the game writes, and reads as missing.
    for (const int count : {0, 1, 5}) {
        add(Format("zorla_level_update_v2 = {} under level 13 with a save", count),
            {{"zorla_level", 13},
             {"zorla_level_update_v2", count},
             {"zorla_save_load_key", R"({"levelIndex":12,"wrongMoveCount":0,"CatData":[{"catID":10,"isCatFound":true,)"
                                     R"("isCatHinted":false}],"isLevelWon":false})"}});
        cases.back().setup.startLevel = count == 0 ? 13 : count + 1;
        if (count == 0)
            cases.back().setup.keptKeys = {"zorla_save_load_key"};
    }

    // Beyond 32 bits, as only another program could have stored them.
    for (const std::int64_t value : {Top + 1, std::int64_t{1} << 40, Least - 1}) {
        add(Format("zorla_level = {} in the file", value), {{"zorla_level", Json()}}, [value](const fs::path& folder) {
            StoreRaw(folder, {{"zorla_level", value}});
        });
        for (const char* key : {"zorla_hard_level_event_total_progress", "zorla_hint"})
            add(Format("{} = {} in the file", key, value), {}, [key, value](const fs::path& folder) {
                StoreRaw(folder, {{key, value}});
            });
    }

    // What may lie in the player's folder in place of a file.
    using Make = void (*)(const fs::path&);
    const std::pair<const char*, Make> specials[] = {
        {"a named pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a link to /dev/urandom", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to nowhere", [](const fs::path& file) { fs::create_symlink("nowhere", file); }},
        {"a file of 20 MB", [](const fs::path& file) { Write(file, std::string(20 << 20, ' ')); }},
    };
    // The settings, the day's log, what the local store and the notifications remember, the reports of the phone's
    // services, and the codes of the game's own server, which are read when a code is redeemed.
    const std::pair<const char*, const char*> places[] = {
        {"settings.json", "settings.json"},
        {"the day's log file", DaysLogFile},
        {"the store's record", "device/store.json"},
        {"the notifications' record", "device/notifications.json"},
        {"the analytics' reports", "device/analytics.jsonl"},
        {"the social reports", "device/social.jsonl"},
        {"the attribution's reports", "device/attribution.jsonl"},
        {"the server's codes", "server/redeem_codes.txt"},
    };
    for (const auto& [place, file] : places)
        for (const auto& [what, make] : specials)
            add(
                Format("{} as {}", place, what), {},
                [file, make](const fs::path& folder) {
                    fs::create_directories((folder / file).parent_path());
                    make(folder / file);
                },
                std::string_view(file).starts_with("server/") ? "PURR42" : "");
    const std::pair<const char*, std::string_view> settings[] = {
        {"broken JSON", "{\"shareUrl\": "},
        {"a list", "[1, 2]"},
        {"contentServerUrl with CR LF", R"({"contentServerUrl": "http://127.0.0.1:1/\r\nHost: b/"})"},
        {"contentServerUrl with LF", R"({"contentServerUrl": "http://127.0.0.1:1/\n"})"},
        {"contentServerUrl with NUL", R"({"contentServerUrl": "http://127.0.0.1:1/\u0000/"})"},
        {"gameServerUrl with CR LF", R"({"gameServerUrl": "http://127.0.0.1:1/\r\n"})"},
        {"a byte-order mark", "\xEF\xBB\xBF{}"},
        {"NUL bytes", std::string_view("{\0\0}", 4)},
    };
    for (const auto& [what, text] : settings)
        add(Format("settings.json with {}", what), {},
            [text](const fs::path& folder) { Write(folder / "settings.json", text); });
    return cases;
}

} // namespace

int PlayStoredJunk(std::uint64_t seed, int slice, int jobs) {
    const std::vector<StoredCase> all = AllCases();
    const std::vector<std::size_t> chosen = ChosenCases(all.size(), seed, slice);
    std::vector<std::string> names;
    for (const std::size_t index : chosen)
        names.push_back(all[index].name);
    const TrialsOutcome outcome = PlayTrials(
        names, [&](std::size_t trial) { PlayTrial(all[chosen[trial]].setup, seed + chosen[trial]); }, jobs, Limits);
    Print(stdout, "The most that one case took: {} MB of memory, {:.0f} s\n", outcome.mostBytes >> 20,
          std::chrono::duration<double>(outcome.longest).count());
    Print(stdout, "{} of {} cases, {} did not reach a kept win\n", chosen.size(), all.size(), outcome.failed);
    return outcome.failed;
}

} // namespace lanternook
