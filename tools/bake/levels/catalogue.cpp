/*
 * Decides what each level will be before anything is drawn. PlayOrders lists the level names, and
 * PlanAll walks those lists in turn, giving each new name a plan that depends on the plans made
 * before it. Both results are built on first use and kept, so references to them stay good while
 * the program runs. Because kinds and variants follow from earlier plans, changing a list or its
 * order can change the pictures of later levels.
 */
#include "bake/levels/catalogue.h"

#include <fmt/format.h>
#include <stdexcept>

namespace bake::levels {
namespace {

// The levels that the game's default "section_parameters" and "new_level_system_parameter" name.
constexpr std::array SectionLevels{81, 82, 83, 10, 9,  6,  56,  57,  60,  58,  34,  32, 35, 31, 33, 29, 28, 26, 30,
                                   27, 15, 13, 11, 12, 14, 102, 103, 101, 104, 105, 74, 72, 75, 71, 73, 20, 18, 16,
                                   19, 17, 41, 42, 44, 43, 45,  25,  22,  23,  21,  24, 80, 78, 79, 76, 77};
constexpr std::array LongListLevels{1,   266, 267, 2,   268, 269, 3,   270, 271, 4,   5,   6,   7,   8,   9,   10,  11,
                                    12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  253, 254, 255, 25,
                                    26,  27,  215, 216, 217, 28,  29,  30,  31,  32,  33,  34,  35,  36,  40,  41,  42,
                                    43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,
                                    60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  322, 323, 324, 325, 326,
                                    272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286};
constexpr int DailyLevelCount = 60;

/// What is particular to each of the play orders.
struct Course {
    // How many places from the start of the order are marked Shipped; the rest are Served.
    std::size_t shippedCount;
    bool isDaily;
};

// Matched by position with the lists in PlayOrders, so the two must keep the same order and
// length.
constexpr std::array<Course, 3> Courses{{{15, false}, {1, false}, {5, true}}};

constexpr int FewestCats = 12;
constexpr int MostCats = 40;
constexpr int DailyCats = 20;
constexpr double DailyDifficulty = 0.35;

std::vector<std::string> NamesOf(std::span<const int> ids) {
    std::vector<std::string> names;
    for (const int id : ids) {
        names.push_back(std::to_string(id));
    }
    return names;
}

std::vector<std::string> DailyNames() {
    std::vector<std::string> names;
    for (int day = 0; day < DailyLevelCount; ++day) {
        names.push_back(fmt::format("daily_level_{}", day));
    }
    return names;
}

// Looks in all the play orders, in both directions, since a level may have different neighbours in
// different lists. It must not use Catalogue, which is still being built when this runs.
bool AreNeighbours(const std::string& first, const std::string& second) {
    return std::ranges::any_of(PlayOrders(), [&](const std::vector<std::string>& order) {
        return std::ranges::adjacent_find(order, [&](const std::string& a, const std::string& b) {
                   return (a == first && b == second) || (a == second && b == first);
               }) != order.end();
    });
}

// Compares addresses, not contents, so `kind` has to be the element of SceneKinds itself and not a
// copy.
int CountOf(const SceneKind& kind, const std::vector<LevelPlan>& plans) {
    return static_cast<int>(std::ranges::count(plans, &kind, &LevelPlan::kind));
}

/// The kind seen least so far, among those that no neighbour has.
const SceneKind& KindFor(const std::string& name, const std::vector<LevelPlan>& earlier) {
    const auto cost = [&](const SceneKind& kind) {
        const bool isNextDoor = std::ranges::any_of(
            earlier, [&](const LevelPlan& other) { return other.kind == &kind && AreNeighbours(name, other.name); });
        // Pairs compare their first part first, so a kind used 9 times beats an unused one that a
        // neighbour has. Ties go to the kind listed first. Keeping neighbours apart therefore
        // needs more kinds than a level has neighbours.
        return std::pair(isNextDoor, CountOf(kind, earlier));
    };
    return *std::ranges::min_element(SceneKinds(), {}, cost);
}

/// The hours slip one place each time round the seasons, so sixteen pictures pass before a pair comes again.
Setting SettingFor(const SceneKind& kind, int variant) {
    // Without the variant / 4, a season would get the same hour on each round. With firstHour 0,
    // variant 0 has hour 0, while variant 4 has the same season but hour (4 + 1) % 4 = 1.
    const int hour = static_cast<int>(kind.firstHour) + variant + variant / 4;
    return {kind.seasons[variant % 4], static_cast<Hour>(hour % 4)};
}

LevelPlan PlanLevel(const Course& course, const std::vector<std::string>& order, std::size_t place,
                    const std::vector<LevelPlan>& earlier) {
    LevelPlan plan{.name = order[place], .kind = &KindFor(order[place], earlier), .isDaily = course.isDaily};
    // The order matters: the variant counts earlier plans of the kind just chosen, and the setting
    // follows from the variant.
    plan.variant = CountOf(*plan.kind, earlier);
    plan.setting = SettingFor(*plan.kind, plan.variant);
    // Taken from the name alone, so moving a level within the lists leaves its seed as it was.
    plan.seed = Stamp().With(plan.name).Value();
    // The exponent below 1 makes difficulty climb faster at the start. Place 27 of a 55-level list
    // gives 0.5^0.85, about 0.55, and so 27 cats; being odd and divisible by 3, it gets 2 decoys.
    // The list needs at least two levels, or this divides by zero.
    plan.difficulty =
        course.isDaily ? DailyDifficulty : std::pow(static_cast<double>(place) / (order.size() - 1), 0.85);
    plan.catCount = course.isDaily ? DailyCats : static_cast<int>(std::lerp(FewestCats, MostCats, plan.difficulty));
    plan.decoyCount = plan.difficulty > 0.2 && place % 2 == 1 ? 2 + static_cast<int>(place % 3) : 0;
    plan.opensTheGame = place == 0 && !course.isDaily;
    plan.delivery = place < course.shippedCount ? Delivery::Shipped : Delivery::Served;
    return plan;
}

std::vector<LevelPlan> PlanAll() {
    std::vector<LevelPlan> plans;
    for (std::size_t course = 0; course < Courses.size(); ++course) {
        const std::vector<std::string>& order = PlayOrders()[course];
        for (std::size_t place = 0; place < order.size(); ++place) {
            // A level in two lists is planned from the first one. Level 10 is at place 3 of the
            // sections and 15 of the long list, and takes its difficulty and delivery from place
            // 3.
            if (std::ranges::count(plans, order[place], &LevelPlan::name) == 0) {
                plans.push_back(PlanLevel(Courses[course], order, place, plans));
            }
        }
    }
    return plans;
}

} // namespace

const std::vector<std::vector<std::string>>& PlayOrders() {
    static const std::vector orders{NamesOf(SectionLevels), NamesOf(LongListLevels), DailyNames()};
    return orders;
}

const std::vector<LevelPlan>& Catalogue() {
    static const std::vector<LevelPlan> plans = PlanAll();
    return plans;
}

const LevelPlan& PlanOf(std::string_view name) {
    const auto plan = std::ranges::find(Catalogue(), name, &LevelPlan::name);
    if (plan == Catalogue().end()) {
        throw std::invalid_argument(fmt::format("there is no level \"{}\"", name));
    }
    return *plan;
}

} // namespace bake::levels
