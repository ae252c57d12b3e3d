/*
 * Plays from level 1 until lastLevel is reached and returns the popups met on the way. Each turn
 * waits for a screen that offers a way on, then plays the picture or taps a random button, until
 * the level has gone up. One seed feeds both the table and the choices made here.
 */
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "soak/players.h"

namespace lanternook {
namespace {

constexpr int LevelsADay = 6;
constexpr double LongestSecondsALevel = 1800;

bool IsWorthTapping(const Json& button) {
    const std::string name = button["name"].AsString();
    // Leaving out the first letter matches both settingsButton and SettingsButton.
    return !name.ends_with("ettingsButton") && name != "bannerCloseButton";
}

void TapSomething(Table& table, const Json& sight, Random& random) {
    Json::List buttons = sight["buttons"].Items();
    std::erase_if(buttons, std::not_fn(IsWorthTapping));
    if (!buttons.empty())
        table.Do("tap", {{"button", random.Pick(buttons)["name"]}});
}

/// Whatever the lesson in hand asks for.
void PlayPicture(Table& table, const Json& sight, Random& random) {
    const std::string state = sight["state"].AsString();
    const Vec2 middle = Screen::Size() / 2;
    if (state == "TUTORIAL_ZOOM")
        table.Do("pinch", {{"at", Json::List{middle.x, middle.y}}, {"by", 600}});
    else if (state == "TUTORIAL_SWIPE")
        table.Do("drag", {{"from", Json::List{middle.x, middle.y}}, {"to", Json::List{300, 1000}}, {"seconds", 0.3}});
    else if (state == "TUTORIAL_HINT" || !table.Do("find", {{"count", 1}})["ok"].AsBool())
        TapSomething(table, table.Do("see"), random);
}

} // namespace

std::set<std::string> PlayLikeAPlayer(std::uint64_t seed, int lastLevel) {
    Table table(seed, {});
    Random random(seed);
    std::set<std::string> popups;
    // A lastLevel of 3 plays levels 1 and 2; 1 or less plays none.
    for (int level = 1; level < lastLevel; ++level) {
        const double deadline = table.SecondsPlayed() + LongestSecondsALevel;
        while (Table::Level() <= level) {
            const Json sight = table.AwaitWayOn();
            for (const Json& popup : sight["popups"].Items())
                popups.insert(popup.AsString());
            if (table.SecondsPlayed() > deadline)
                table.Fail("getting nowhere in " + sight.ToText());
            if (Table::IsPlayable(sight))
                PlayPicture(table, sight, random);
            else
                TapSomething(table, sight, random);
            table.Wait(0.4);
        }
        // After levels 6, 12 and so on, 25 hours pass, which is enough to change the date at any
        // hour.
        if (level % LevelsADay == 0) {
            table.Wait(10);
            table.MoveClock(TimeSpan::FromHours(25));
            table.Restart(false);
        }
    }
    return popups;
}

} // namespace lanternook
