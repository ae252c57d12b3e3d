/*
 * Plays the game with random actions until enough game time has passed. One generator, seeded
 * once, draws the starting player, then each action and its arguments, so adding, removing or
 * reordering a draw changes what a given seed plays. Failures are not caught here and end the run
 * in the caller.
 */
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "soak/players.h"

namespace lanternook {
namespace {

struct Monkey {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler; as plain
    // call arguments the order could vary, and the seed's run with it.
    Json Anywhere() { return Json::List{random.Float(0, Screen::Width()), random.Float(0, Screen::Height())}; }
    Json OneOf(const Json::List& values) { return random.Pick(values); }

    void TapButton() {
        // One sight serves both the check and the pick. With no buttons in it, the turn passes
        // without a tap.
        const Json sight = table.AwaitWayOn();
        if (!sight["buttons"].Items().empty())
            table.Do("tap", {{"button", random.Pick(sight["buttons"].Items())["name"]}});
    }
    void TapAnywhere() {
        const Json point = Anywhere();
        table.Do("tap", {{"x", point.Items()[0]}, {"y", point.Items()[1]}});
    }
    void Find() {
        if (Table::IsPlayable(table.Do("see")))
            table.Do("find", {{"count", random.Int(1, 30)}});
    }
    void Drag() {
        table.Do("drag", {{"from", Anywhere()}, {"to", Anywhere()}, {"seconds", random.Float(0.05f, 0.5f)}});
    }
    void Pinch() { table.Do("pinch", {{"at", Anywhere()}, {"by", random.Int(-500, 500)}}); }
    void Pause() { table.Wait(random.Float(0, 3)); }
    void LookAway() {
        table.Do("focus", {{"on", false}});
        // Moved while the focus is off, so the game finds up to five minutes gone when it returns.
        table.MoveClock(TimeSpan::FromMinutes(random.Float(0, 5)));
        table.Do("focus", {{"on", true}});
    }
    // Goes backwards too. Forty hours on from 10:00 is 02:00 two days later, past two midnights.
    void JumpTheClock() { table.MoveClock(TimeSpan::FromHours(random.Float(-6, 40))); }
    void Meddle() {
        table.Do("set", {{"network", random.Int(0, 3) > 0},
                         {"rewarded", OneOf({"pay", "pay", "abandon", "unavailable"})},
                         {"purchase", OneOf({"complete", "fail", "hold"})}});
    }
    void Restart() { table.Restart(random.Coin()); }

    Table& table;
    Random& random;
};

struct Habit {
    int weight;
    void (Monkey::*act)();
};

constexpr Habit Habits[] = {
    {150, &Monkey::TapButton}, {30, &Monkey::TapAnywhere}, {50, &Monkey::Find},    {15, &Monkey::Drag},
    {10, &Monkey::Pinch},      {50, &Monkey::Pause},       {4, &Monkey::LookAway}, {3, &Monkey::JumpTheClock},
    {5, &Monkey::Meddle},      {2, &Monkey::Restart},
};

/// One in five is a new player.
Json::Map SomePlayer(Random& random) {
    if (random.Int(0, 5) == 0)
        return {};
    return {{"zorla_level", random.Int(2, 56)},
            {"zorla_tutorial", 1},
            {"zorla_tutorial_zoom", 1},
            {"zorla_tutorial_hint", 1}};
}

} // namespace

void PlayLikeAMonkey(std::uint64_t seed, double seconds) {
    Random random(seed);
    Table table(seed, SomePlayer(random));
    Monkey monkey{table, random};

    // Holds each action as many times as its weight, 319 entries in all, so TapButton fills 150 of
    // them and Restart 2.
    std::vector<void (Monkey::*)()> bag;
    for (const Habit& habit : Habits)
        bag.insert(bag.end(), habit.weight, habit.act);
    // Checked between actions, so the last one may run past the limit.
    while (table.SecondsPlayed() < seconds)
        (monkey.*random.Pick(bag))();
}

} // namespace lanternook
