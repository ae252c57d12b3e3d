#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "files/print.h"
#include "game/foundation/remote/remote_table.h"
#include "soak/players.h"
#include "soak/trial.h"

#include <chrono>
#include <functional>
#include <map>
#include <set>

namespace lanternook {
namespace {

/// Real seconds that one case may take, from the start to the win seen again after a restart.
constexpr TrialLimits Limits{.time = std::chrono::seconds(240)};
/// Levels the player may stand on: a new player, one in the first sections, and one with every feature on.
constexpr int Levels[] = {1, 13, 33};
/// However much junk there is, a start writes no more of it than this: what repeats is told of once.
constexpr std::uintmax_t MostLogBytes = 1 << 20;

/// One remote value made wrong: the whole fetched configuration that carries it.
struct JunkCase {
    std::string key;
    /// Inside the key's JSON, such as "days.0.type", or empty for the key itself.
    std::string member;
    std::string kind;
    Json::Map remote;
    /// Makes junk too large to hold for every case at once, in the case's own process.
    std::function<void(Json::Map&)> grow;
    /// What the game is right to report of this junk as an exception.
    std::vector<std::string> expectedExceptions;
};

Json Replaced(const Json& value, std::span<const std::string> path, const Json& with) {
    if (path.empty())
        return with;
    if (value.IsList()) {
        Json::List items = value.Items();
        Json& item = items.at(std::stoul(path.front()));
        item = Replaced(item, path.subspan(1), with);
        return items;
    }
    Json::Map members = value.Members();
    members[path.front()] = Replaced(value[path.front()], path.subspan(1), with);
    return members;
}

/// Calls `visit(path, member)` for `value` and then for its members. Of a map or a list only the first entry is gone
/// into: its fellows are of the same form and read the same way.
void ForEachMember(const Json& value, std::vector<std::string>& path, const auto& visit) {
    visit(std::as_const(path), value);
    if (value.IsMap()) {
        for (const auto& [name, member] : value.Members()) {
            path.push_back(name);
            ForEachMember(member, path, visit);
            path.pop_back();
            // Day maps and lists of sections hold entries of one form; the others are records, all of whose members
            // count.
            if (ParseInt(name))
                break;
        }
    } else if (value.IsList() && !value.Items().empty()) {
        path.push_back("0");
        ForEachMember(value.Items().front(), path, visit);
        path.pop_back();
    }
}

/// Calls `spoil(path, kind, junk)` for every kind of junk that fits each member of `value`.
void ForEachJunk(const Json& value, std::vector<std::string>& path, const auto& spoil) {
    ForEachMember(value, path, [&](const std::vector<std::string>& at, const Json& member) {
        const Json wrongForm = member.IsString() ? Json(7) : Json("purr");
        if (!at.empty() || !(member.IsMap() || member.IsList() || member.IsString()))
            spoil(at, "wrong type", wrongForm);
        if (member.IsNumber()) {
            spoil(at, "negative", -1);
            spoil(at, "zero", 0);
            spoil(at, "far too large", 2'147'483'647);
            spoil(at, "least integer", std::int64_t{-2'147'483'648});
        } else if (member.IsString()) {
            if (!member.AsString().empty())
                spoil(at, "empty", "");
        } else if (!at.empty() &&
                   (member.IsMap() ? !member.Members().empty() : member.IsList() && !member.Items().empty())) {
            spoil(at, "empty", member.IsMap() ? Json(Json::Map{}) : Json(Json::List{}));
        }
    });
}

/// Numbers that only more than 32 bits can hold, whose low bits make 500 and 0, which could be meant.
constexpr std::pair<const char*, std::int64_t> WideNumbers[] = {
    {"beyond 32 bits", 4'294'967'796},
    {"2^32", std::int64_t{1} << 32},
};

/// Members enough to show a reader that takes longer than linear time.
constexpr int ManyMembers = 200'000;

/// `value` with `ManyMembers` more: entries of the form of its first, under the numbers after its own, or unknown
/// members of a record. A long entry, such as a whole list of levels, is not copied, so that the fetch stays a few
/// megabytes.
Json Enlarged(const Json& value) {
    constexpr std::size_t LongestCopied = 200;
    Json::Map members = value.Members();
    const auto first = members.begin();
    std::optional<int> last = ParseInt(first->first);
    if (first->second.ToText().size() > LongestCopied)
        last.reset();
    if (last)
        for (const auto& [name, member] : members)
            last = std::max(*last, ParseInt(name).value_or(0));
    const Json entry = first->second;
    for (int added = 1; added <= ManyMembers; ++added) {
        if (last)
            members[std::to_string(*last + added)] = entry;
        else
            members[Format("unknown_{}", added)] = added;
    }
    return members;
}

/// Each section's levels in the shipped order spoiled: every id, in each way that makes it unreadable or unknown to
/// the content server, and then only the ids of the levels on which the players stand.
void AddLevelIdCases(const Json& sections, const auto& add) {
    const std::pair<const char*, const char*> ids[] = {
        {"unreadable level ids, hexadecimal", "0x51"},
        {"unreadable level ids, Arabic-Indic digits", "\u0665\u0661"},
        {"unreadable level ids, 20 digits", "12345678901234567890"},
        {"unreadable level ids, none between commas", ""},
        {"missing level ids", "9359"},
    };
    for (const auto& [kind, id] : ids) {
        Json::Map spoiled = sections.Members();
        for (auto& [name, section] : spoiled) {
            const std::size_t count = Split(section["levels"].AsString(), ',').size();
            std::vector<std::string> levels(count, id);
            section.Set("levels", Join(levels, ","));
        }
        add("", kind, spoiled);
    }
    Json::Map mistyped = sections.Members();
    int order = 0;
    for (int section = 1; sections.Has(std::to_string(section)); ++section) {
        Json& spoiled = mistyped[std::to_string(section)];
        std::vector<std::string> levels = Split(spoiled["levels"].AsString(), ',');
        for (std::string& level : levels)
            if (std::ranges::find(Levels, ++order) != std::end(Levels))
                level = "9359";
        spoiled.Set("levels", Join(levels, ","));
    }
    add("", "a missing level id where the player stands", mistyped);
}

/// Every case, from the remote table: each key's value in the shipped file (or its default), spoiled in every way that
/// fits each of its members.
std::vector<JunkCase> AllCases() {
    const Json shipped = Json::Parse(Content::Read("remote_config.json"));
    std::vector<JunkCase> cases;
    // Each key's value, for the kinds of junk after the first, which take it whole.
    std::vector<std::pair<std::string, Json>> records;
    RemoteValues values;
    ForEachRemoteValue(values, [&]<class T, class Default>(std::string_view key, T&, const Default& builtIn,
                                                           const auto&...) {
        const auto add = [&](const std::string& member, std::string_view kind, const Json& junk) {
            Json::Map remote = shipped.Members();
            remote[key] = junk;
            cases.push_back({std::string(key), member, std::string(kind), std::move(remote)});
        };
        Json value;
        if (const Json* const fetched = shipped.Members().Find(key))
            value = *fetched;
        else if constexpr (std::same_as<Default, SecretText>)
            value = builtIn.text;
        else if constexpr (std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::string>)
            value = builtIn;
        else
            value = Json::Parse(builtIn);

        if constexpr (std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::string>) {
            std::vector<std::string> path;
            ForEachJunk(value, path,
                        [&](const auto&, std::string_view kind, const Json& junk) { add("", kind, junk); });
        } else {
            // The value travels as a text, which may be no JSON at all.
            add("", "broken JSON", std::string(R"({"is_active": tr)"));
            add("", "empty", "");
            add("", "wrong type", 5);
            std::vector<std::string> path;
            ForEachJunk(value, path, [&](const std::vector<std::string>& at, std::string_view kind, const Json& junk) {
                add(Join(at, "."), kind, Replaced(value, at, junk));
            });
        }
        records.emplace_back(key, value);
    });

    const auto add = [&](const std::string& key, const std::string& member, std::string_view kind, const Json& junk) {
        Json::Map remote = shipped.Members();
        remote[key] = junk;
        cases.push_back({key, member, std::string(kind), std::move(remote)});
    };
    for (const auto& [key, value] : records) {
        std::vector<std::string> path;
        ForEachMember(value, path, [&](const std::vector<std::string>& at, const Json& member) {
            if (member.IsNumber())
                for (const auto& [kind, number] : WideNumbers)
                    add(key, Join(at, "."), kind, Replaced(value, at, number));
        });
    }
    for (const auto& [key, value] : records)
        if (value.IsMap() && !value.Members().empty()) {
            add(key, "", "many members", value);
            cases.back().grow = [key, value](Json::Map& remote) { remote[key] = Enlarged(value); };
        }
    cases.push_back({"", "", "many unknown keys", shipped.Members(), [](Json::Map& remote) {
                         for (int key = 1; key <= ManyMembers; ++key)
                             remote[Format("unknown_key_{}", key)] = key;
                     }});

    const Json& sections = shipped["section_parameters"];
    for (const char* const name : {"zz", "0", "01", "-1", "1.5", "", "99999999999"}) {
        Json::Map spoiled = sections.Members();
        spoiled[name] = Json::Map{{"section_id", 99}, {"levels", "81"}};
        add("section_parameters", "", Format("a member named \"{}\"", name), spoiled);
    }
    // The shipped sections under other names: 1, 5, 9, ..., and 2, 3, 4, ...
    const std::pair<const char*, int (*)(int)> renamings[] = {
        {"orders with gaps", [](int order) { return 4 * order - 3; }},
        {"no first order", [](int order) { return order + 1; }},
    };
    for (const auto& [kind, rename] : renamings) {
        Json::Map renamed;
        for (int order = 1; sections.Has(std::to_string(order)); ++order)
            renamed[std::to_string(rename(order))] = sections[std::to_string(order)];
        add("section_parameters", "", kind, renamed);
        cases.back().expectedExceptions = {"[SectionManager] section_parameters has no member"};
    }
    add("section_parameters", "", "many members that name no order", sections);
    cases.back().grow = [sections](Json::Map& remote) {
        Json::Map named = sections.Members();
        for (int name = 1; name <= ManyMembers; ++name)
            named[Format("x{}", name)] = Json::Map{{"section_id", 99}, {"levels", "81"}};
        remote["section_parameters"] = std::move(named);
    };
    AddLevelIdCases(sections, [&](const std::string& member, std::string_view kind, const Json& junk) {
        add("section_parameters", member, kind, junk);
        // An entry without a level id that can be read is reported as it is built, and the built-in level plays.
        if (kind.starts_with("unreadable"))
            cases.back().expectedExceptions = {"[SectionManager] Failed to parse level variant id: "};
    });
    Json onlyMissing = std::ranges::find_if(records, [](const auto& record) {
                           return record.first == "new_level_system_parameter";
                       })->second;
    onlyMissing.Set("is_active", true);
    add("new_level_system_parameter", "1.levels", "missing level ids",
        Replaced(onlyMissing, std::vector<std::string>{"1", "levels"}, "9359,9360"));
    return cases;
}

std::string Name(const JunkCase& junk) {
    return Format("{}{}{} ({})", junk.key, junk.member.empty() ? "" : ".", junk.member, junk.kind);
}

} // namespace

int PlayRemoteJunk(std::uint64_t seed, int slice, int jobs) {
    const std::vector<JunkCase> all = AllCases();
    const std::vector<std::size_t> chosen = ChosenCases(all.size(), seed, slice);
    std::vector<std::string> names;
    std::set<std::string> keys;
    std::set<std::string> kinds;
    for (const std::size_t index : chosen) {
        names.push_back(Name(all[index]));
        keys.insert(all[index].key);
        kinds.insert(all[index].kind);
    }

    // Run in the case's own process, which alone holds the junk that is grown.
    const auto play = [&](std::size_t trial) {
        const std::size_t index = chosen[trial];
        const JunkCase& junk = all[index];
        TrialSetup setup{.remote = junk.remote,
                         .prefs = PlayerAt(Levels[(seed + index) % std::size(Levels)]),
                         .expectedExceptions = junk.expectedExceptions,
                         .mostLogBytes = MostLogBytes};
        if (junk.grow)
            junk.grow(setup.remote);
        PlayTrial(setup, seed + index);
    };
    const int failed = PlayTrials(names, play, jobs, Limits).failed;
    Print(stdout, "{} cases, {} keys, {} kinds, {} did not reach a kept win\n", chosen.size(), keys.size(),
          kinds.size(), failed);
    return failed;
}

} // namespace lanternook
