/*
 * Follows the remote settings from the built-in defaults through a scripted backend start to the
 * fields the game reads, and checks what junk on the way does to them. StartBackend plays one
 * start with the values given to it, while handlers subscribed beforehand note what Remote holds
 * as each event fires. Snapshot turns the fields into JSON by key, so that values of different
 * types can be compared in one loop. The model tests at the end need no backend: they fill Tuning
 * and read the objects built from it, or parse JsonObject texts directly.
 */
#include "device/settings.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "game/foundation/remote/json_object.h"
#include "game/foundation/remote/level_parameters.h"
#include "game/foundation/remote/remote_config_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_table.h"
#include "support/backend_test.h"

#include <set>

namespace lanternook {
namespace {

using namespace testing;

/// Every remote value by key.
Json::Map Snapshot(RemoteValues values) {
    Json::Map snapshot;
    // The trailing pack takes the built-in default and, for keys that have them, the Meant rules,
    // neither of which matters here.
    ForEachRemoteValue(
        values, [&](std::string_view key, const auto& field, const auto&...) { snapshot[key] = ToJsonValue(field); });
    return snapshot;
}

class RemoteConfigTest : public BackendTest {
protected:
    // The handlers must be in place before StartBackend, since the events fire during the start.
    // With the values emptied here, a 180 in the first note proves that the defaults were filled
    // in before the event.
    RemoteConfigTest() {
        Tuning() = {};
        Note<RemoteConfigInitializedEvent>("defaults");
        Note<FirebaseInitializedEvent>("backend");
        Note<RemoteConfigFetchCompleteEvent>("fetched");
    }

    /// Notes what a handler of the event finds.
    template <class Event>
    void Note(const char* name) {
        GlobalBus().Subscribe<Event>(Unbound([&steps = steps, name] {
            steps.push_back(std::string(name) + " " + std::to_string(Remote().MaxZoom) +
                            (FirebaseManager::IsFirebaseInitialized() ? " ready" : ""));
        }));
    }

    // Initialised before the constructor body runs, so this holds the values the base fixture left
    // and not the emptied ones.
    const Json::Map defaults = Snapshot(Remote());
    std::vector<std::string> steps;
};

TEST_F(RemoteConfigTest, TheDefaultsComeFirstAndTheFetchedValuesLast) {
    StartBackend(Json::Map{{"max_zoom_parameter", 250}});
    // Only the last note says ready: when FirebaseInitializedEvent fires, IsFirebaseInitialized
    // still answers false.
    EXPECT_THAT(steps, ElementsAre("defaults 180", "backend 180", "fetched 250 ready"));
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheDefaults) {
    DeviceScript::Get().fetch = DeviceScript::Outcome::Fail;
    StartBackend(Json::Map{{"max_zoom_parameter", 250}});

    // A failed fetch fires no completion event, so code that must run on every start cannot wait
    // for that event alone.
    EXPECT_THAT(steps, ElementsAre("defaults 180", "backend 180"));
    EXPECT_EQ(Snapshot(Remote()), defaults);
    EXPECT_THAT(TakeConsole(), testing::Contains(HasSubstr("Remote data fetch failed: ")));
}

TEST_F(RemoteConfigTest, WithoutABackendTheGameStillGetsItsDefaults) {
    DeviceScript::Get().backend = DeviceScript::Outcome::Fail;
    StartBackend();

    // The backend event fires here too: it means that the attempt is over, not that it succeeded.
    // IsFirebaseInitialized tells the two apart.
    EXPECT_THAT(steps, ElementsAre("defaults 180", "backend 180"));
    EXPECT_EQ(Snapshot(Remote()), defaults);
    EXPECT_FALSE(FirebaseManager::IsFirebaseInitialized());
}

TEST_F(RemoteConfigTest, EveryMemberOfEveryDefaultReachesItsField) {
    EXPECT_EQ(defaults.size(), 87u);
    ForEachRemoteValue(Tuning(), [&]<class T>(std::string_view key, const T&, const auto& builtIn, const auto&...) {
        if constexpr (std::is_class_v<T> && !std::same_as<T, std::string>) {
            const Json expected = Json::Parse(builtIn);
            const Json& actual = *defaults.Find(key);
            // A list must match as a whole. Of an object only the members named in the built-in
            // text are compared, so a field may have more members than that text gives.
            if (expected.IsList()) {
                EXPECT_EQ(actual, expected) << key;
                return;
            }
            for (const auto& [name, member] : expected.Members())
                EXPECT_EQ(actual[name], member) << key << "." << name;
        }
    });
}

TEST_F(RemoteConfigTest, TheFirstFillIsTheBuildsOwnDefaults) {
    RemoteValues first;
    // Copied inside the handler, because the fetch has overwritten the values by the time
    // StartBackend returns.
    GlobalBus().Subscribe<RemoteConfigInitializedEvent>(Unbound([&first] { first = Remote(); }));
    StartBackend(Json::Map{{"lod_limit_score", 5}, {"timer_level_parameter", "{}"}});

    EXPECT_EQ(first.LODLimitScore, 32);
    EXPECT_EQ(first.NightModeDefault, 0);
    EXPECT_EQ(first.DailyGameCount, 60);
    const std::vector<std::string>& androidLadder = Settings::Get().androidAdUnits.interstitialLadder;
    ASSERT_EQ(first.InterstitialIncrementalAdUnitData.size(), 8u);
    for (std::size_t rung = 0; rung < 8; ++rung)
        EXPECT_EQ(first.InterstitialIncrementalAdUnitData[rung].AdUnitId, androidLadder.at(rung));
    EXPECT_EQ(first.InterstitialIncrementalAdUnitData.back().CpmThreshold, 10);
    EXPECT_EQ(first.RewardedIncrementalAdUnitData.front().CpmThreshold, 200);

    EXPECT_EQ(Remote().LODLimitScore, 5);
    EXPECT_TRUE(Remote().TimerLevelParameter.empty());
}

TEST_F(RemoteConfigTest, EveryKeySurvivesJunk) {
    // What an empty object leaves in a record or map that may be empty.
    const Json::Map zeros = Snapshot({});
    std::set<std::string, std::less<>> mayNotBeEmpty;
    ForEachRemoteValue(Tuning(), [&](std::string_view key, const auto&, const auto&, const Meant& meant = {}) {
        if (!meant.mayBeEmpty)
            mayNotBeEmpty.emplace(key);
    });
    for (const std::string junk : {"", "null", "{}", "[1]", R"({"is_active":tr)", "3.5", "purr"}) {
        Json::Map fetched;
        for (const auto& [key, value] : defaults)
            fetched[key] = junk;
        StartBackend(fetched);

        for (const auto& [key, value] : Snapshot(Remote())) {
            // Any text is a fine text, and an empty object a fine record or map.
            Json expected = *defaults.Find(key);
            // The expectation starts as the built-in value, and three cases depart from it. A
            // fetched "3.5" becomes the value of a text key, while max_zoom_parameter keeps its
            // 180, as it does for the other junk.
            if (expected.IsString() && !junk.empty())
                expected = junk;
            else if (expected.IsMap() && junk == "{}" && !mayNotBeEmpty.contains(key))
                expected = *zeros.Find(key);
            // A list of one rung that is no rung: the built-in first rung serves.
            else if (expected.IsList() && junk == "[1]")
                expected = Json::List{expected.Items().front()};
            EXPECT_EQ(value, expected) << key << " fetched as " << junk;
        }
    }
}

TEST_F(RemoteConfigTest, AFetchedRecordReplacesItsDefaultWholeSaveForMembersThatCannotBeMeant) {
    StartBackend(Json::Parse(R"({"life_parameters": {"life_count": 7, "unknown": 1},
                                 "rocket_parameters": {"is_active": true, "gift_amount": "many"},
                                 "night_mode_default": 4294967297})"));

    // IsActive here and StartLevel below are absent from the fetched text and read as zero values,
    // because a fetched record is not merged with the built-in one. GiftAmount is present but is
    // no number, so it alone falls back, to 5.
    EXPECT_EQ(Remote().LifeConfig.LifeCount, 7);
    EXPECT_FALSE(Remote().LifeConfig.IsActive);
    EXPECT_TRUE(Remote().RocketConfig.IsActive);
    EXPECT_EQ(Remote().RocketConfig.StartLevel, 0) << "a member that is absent is no junk";
    EXPECT_EQ(Remote().RocketConfig.GiftAmount, 5);
    // The fetched 4294967297 is 2^32 + 1; cut to 32 bits it would read as 1, a believable mode.
    EXPECT_EQ(Remote().NightModeDefault, 0) << "a number beyond 32 bits cannot be meant";
}

TEST_F(RemoteConfigTest, EachMemberThatCannotBeMeantKeepsItsBuiltInValueWithOneWarning) {
    // A null expected value means that only the levels of entry "1" are compared, with the
    // built-in ones.
    struct Case {
        const char* key;
        const char* fetched;
        /// The value after the fetch, in the snapshot's form.
        const char* expected;
        /// How many warnings there are, and what one of them names.
        int warnings;
        const char* junk;
    };
    // In the first case spin_count is too large and slices is empty, so both keep their built-in
    // values and give two warnings; free_spin_count is taken as fetched, and the absent weights
    // and divider read as empty without a warning. A map can lose a whole entry: timer level 28
    // with duration 0 disappears while level 12 stays. Cut to 32 bits, 4294967796 would read as
    // 500 and -4294967046 as 250, both believable zooms, so the range has to be checked on the
    // wide number.
    const Case cases[] = {
        {"fortune_wheel_parameters", R"({"spin_count": 10000000, "free_spin_count": 2, "slices": ""})",
         R"({"is_active": false, "starting_level": 0, "slices": "H:2,H:1,H:4,H:1,H:3,H:1,H:5,H:1", "weights": "",
             "divider": "", "spin_count": 5, "free_spin_count": 2})",
         2, "fortune_wheel_parameters.spin_count"},
        {"life_parameters", R"({"is_active": true, "life_count": 0})",
         R"({"is_active": true, "life_count": 3, "is_introduction_active": false})", 1, "life_parameters.life_count"},
        {"life_parameters", R"({"is_active": true, "life_count": -2147483648})",
         R"({"is_active": true, "life_count": 3, "is_introduction_active": false})", 1, "life_parameters.life_count"},
        {"daily_puzzle_parameters", R"({"is_active": true, "duration": "240", "life_count": 2.5})",
         R"({"is_active": true, "starting_level": 0, "life_count": 5, "is_timer_active": false, "duration": 240,
             "extra_gained_duration": 0, "hint_amount": 0})",
         2, "daily_puzzle_parameters.duration"},
        {"new_level_system_parameter", R"({"is_active": true, "1": {"section_id": 7, "levels": ""}})", nullptr, 1,
         "new_level_system_parameter.1.levels"},
        {"section_parameters", R"({"1": {"section_id": -4, "levels": "81"}, "2": {"section_id": 2, "levels": "9"}})",
         R"({"1": {"section_id": 1, "levels": "81"}, "2": {"section_id": 2, "levels": "9"}})", 1,
         "section_parameters.1.section_id"},
        {"timer_level_parameter", R"({"28": {"duration": 0, "extra_gained_duration": 60},
                                      "12": {"duration": 300, "extra_gained_duration": 60}})",
         R"({"12": {"duration": 300, "extra_gained_duration": 60}})", 1, "timer_level_parameter.28.duration"},
        {"daily_puzzle_duration_parameters", R"({"0": -5, "1": 200})", R"({"1": 200})", 1,
         "daily_puzzle_duration_parameters.0"},
        {"max_zoom_parameter", "-2147483648", "180", 1, "max_zoom_parameter"},
        // Beyond 32 bits, whatever the low bits would have read as.
        {"max_zoom_parameter", "4294967796", "180", 1, "max_zoom_parameter"},
        {"max_zoom_parameter", "-4294967046", "180", 1, "max_zoom_parameter"},
        {"total_epic_cat_count", "4294967296", "20", 1, "total_epic_cat_count"},
        {"night_mode_default", "9223372036854775807", "0", 1, "night_mode_default"},
        {"min_zoom_parameter", "0", "50", 1, "min_zoom_parameter"},
        {"max_zoom_parameter", "250", "250", 0, ""},
        {"fortune_wheel_parameters", R"({"spin_count": 0, "free_spin_count": 0})",
         R"({"is_active": false, "starting_level": 0, "slices": "", "weights": "", "divider": "", "spin_count": 0,
             "free_spin_count": 0})",
         0, ""},
    };
    for (const Case& junk : cases) {
        // A backend that has answered before gives its last values to the first fill of the next start.
        StartBackend();
        // Discards what the plain start logged, so that only the warnings of the junk start are
        // counted.
        TakeConsole();
        StartBackend(Json::Map{{junk.key, Json::Parse(junk.fetched)}});
        const Json actual = *Snapshot(Remote()).Find(junk.key);
        if (junk.expected) {
            EXPECT_EQ(actual, Json::Parse(junk.expected)) << junk.key << " fetched as " << junk.fetched;
        } else {
            EXPECT_EQ(actual["1"]["levels"], (*defaults.Find(junk.key))["1"]["levels"]) << junk.fetched;
        }

        const std::vector<std::string> console = TakeConsole();
        const auto warnings = std::ranges::count_if(console, [&](const std::string& line) {
            return line.find("Remote Config Error: ") != std::string::npos &&
                   line.find(junk.key) != std::string::npos && line.find(" value is null") == std::string::npos;
        });
        EXPECT_EQ(warnings, junk.warnings) << junk.key << " fetched as " << junk.fetched;
        // An empty text marks a case with no warning to look for; the pointer itself must not be
        // null.
        if (*junk.junk) {
            EXPECT_THAT(console, Contains(HasSubstr(junk.junk))) << junk.fetched;
        }
    }
}

TEST_F(RemoteConfigTest, AdminDevicesStayOutOfTheLog) {
    StartBackend(Json::Map{{"admin_idfa", "first-admin,second-admin"}});

    EXPECT_EQ(Remote().AdminIdfa, "first-admin,second-admin");
    // Both the fetched ids and the built-in ones are looked for, as either could be logged during
    // a start.
    EXPECT_THAT(TakeConsole(), Each(Not(AnyOf(HasSubstr("first-admin"), HasSubstr(Settings::Get().adminDeviceIds)))));
}

TEST_F(RemoteConfigTest, AHugeValueIsShortenedInTheLog) {
    Json::Map sections{{"1", Json::Map{{"section_id", 1}, {"levels", "81,82"}}}};
    // Written as compact JSON, each entry takes at least 35 characters, which makes 700,000 for
    // all of them. A log below 100,000 therefore means that the value was cut there, while the
    // setting itself keeps its 20,001 entries.
    for (int name = 1; name <= 20'000; ++name)
        sections[Format("x{}", name)] = Json::Map{{"section_id", 9}, {"levels", "81"}};
    StartBackend(Json::Map{{"section_parameters", sections}});

    EXPECT_EQ(Remote().SectionParameters.size(), 20'001);
    std::size_t logged = 0;
    for (const std::string& line : TakeConsole())
        logged += line.size();
    EXPECT_LT(logged, 100'000);
}

TEST_F(RemoteConfigTest, TheOtherGettersFallBackToo) {
    StartBackend(Json::Map{{"numbers", "3,,x,7"}, {"ratio", 0.5}});
    const auto config = New<RemoteConfigManager>();

    // Pieces that are no number become 0 and keep their place, so "3,,x,7" still gives four
    // values.
    EXPECT_THAT(config->GetIntArray("numbers", "1"), ElementsAre(3, 0, 0, 7));
    EXPECT_EQ(config->GetDouble("ratio", 2), 0.5);
    EXPECT_EQ(config->GetDouble("numbers", 2), 2);
    // Neither the fetched text nor the default "{" parses as a record, so a zero-valued one comes
    // back and the failure is logged.
    EXPECT_EQ(config->GetData<LifeConfig>("numbers", "{").LifeCount, 0);
    EXPECT_THAT(TakeConsole(),
                testing::Contains(StartsWith("[RemoteConfig] Default deserialization also failed for key 'numbers'")));
}

using RemoteModelsTest = GameTest;

TEST_F(RemoteModelsTest, AnOfferWithoutAProperEndDateHasEnded) {
    // Year, month, day and hour are needed; a fifth part is ignored, as the 59 shows. A missing
    // part, a letter, 30 February and hour 24 each give the empty DateTime.
    EXPECT_EQ(StarterPackConfig{.EndDate = "2030/1/2/9/59"}.EndDateTime(), DateTime(2030, 1, 2, 9));
    for (const char* const date : {"", "2030/1/2", "2030/x/2/9", "2030/2/30/9", "2030/1/2/24"})
        EXPECT_EQ(StarterPackConfig{.EndDate = date}.EndDateTime(), DateTime()) << date;
}

TEST_F(RemoteModelsTest, LevelsLeaveOutTheCatsListedForThem) {
    Tuning().LevelInfoParameters = {{"2", "0,3,x,5"}};
    Tuning().DailyLevelInfoParameters = {{"1", "4"}};

    // The x is dropped here, unlike in GetIntArray, where it would turn into a 0 that looks like a
    // listed cat.
    EXPECT_THAT(LevelInfoRemoteConfigParameter("2", false).discardedCatList, ElementsAre(0, 3, 5));
    // With true as the second argument the configured list is not what comes back: there are ten
    // entries instead of three.
    EXPECT_THAT(LevelInfoRemoteConfigParameter("2", true).discardedCatList, SizeIs(10));
    EXPECT_THAT(LevelInfoRemoteConfigParameter("3", false).discardedCatList, IsEmpty());
    // The daily index counts from 0 and the keys from 1, so index 0 finds key "1".
    EXPECT_THAT(DailyLevelInfoRemoteConfigParameter(0).discardedCatList, ElementsAre(4));
}

TEST_F(RemoteModelsTest, AnUnknownOfferVariantIsTheDefault) {
    using enum InGameRewardedType;
    for (const auto& [number, type] : {std::pair{6, STREAK_TIMER}, {7, DEFAULT}, {-1, DEFAULT}}) {
        Tuning().InGameRewardedTypeConfig.InGameRewardedType = number;
        EXPECT_EQ(InGameRewardedRemoteConfigParameter().inGameRewardedType, type);
    }
}

TEST_F(RemoteModelsTest, AJsonObjectIsReadInTheFormAskedForOrReportsItself) {
    const JsonObject sections("sections", R"({"1": {"levels": "4,5", "ratio": "1,5", "ids": [8, 9]}})");
    // The reference points into sections, which must therefore outlive it.
    const OrderedMap<JsonObject>& first = sections.DictValue().Find("1")->DictValue();
    EXPECT_EQ(first.Find("levels")->StringValue(), "4,5");
    // The float getter takes a comma as the decimal sign, while the int getter below refuses
    // "4,5".
    EXPECT_EQ(first.Find("ratio")->FloatValue(), 1.5f);
    EXPECT_EQ(first.Find("ids")->ArrayValue().at(1).IntValue(), 9);

    // Asking for the wrong form both throws and logs, so a caller that catches the error still
    // leaves a trace.
    EXPECT_THROW(first.Find("levels")->IntValue(), JsonError);
    EXPECT_THROW(first.Find("ids")->DictValue(), JsonError);
    EXPECT_THAT(TakeErrors(), ElementsAre("[JsonObject] Failed to parse int. Key='levels', Value='4,5'",
                                          HasSubstr("parse dictionary")));
}

TEST_F(RemoteModelsTest, AJsonDictionaryKeepsTheFirstOfARepeatedName) {
    const JsonObject sections("section_parameters", R"({"1": "4,5", "2": "6", "1": "7"})");
    const OrderedMap<JsonObject>& members = sections.DictValue();
    EXPECT_EQ(members.Find("1")->StringValue(), "4,5");
    EXPECT_EQ(members.Find("2")->StringValue(), "6");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[JsonObject] Duplicate key in dictionary. RC Key='section_parameters', DictKey='1'"));

    // The dictionary is built at the first call and kept, so a second call does not report the
    // repeated name again.
    sections.DictValue();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace lanternook
