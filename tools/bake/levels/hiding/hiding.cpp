#include "bake/levels/hiding/hiding.h"

#include <fmt/format.h>
#include <stdexcept>

namespace bake::levels {
namespace {

/// What every kind of game can pan clear of its interface.
constexpr Box Reachable = FromWorld(-12.2, -16.8, 12.2, 16.2);
/// On screen as the tutorial opens, and where it can centre the view for its zoom step.
constexpr Box FirstLesson = FromWorld(-4, -3.5, 4, 4.5);
constexpr Box SecondLesson = FromWorld(-6.5, -7, 6.5, 8);
/// Rockets look no lower than this.
constexpr double RocketFloor = -10;

constexpr double LeastShown = 0.31;
constexpr double LeastShownFacingAway = 0.85;
constexpr double LeastFaceShown = 0.86;
/// A cat's click area reaches 0.7 units past it, and must not reach a neighbour.
constexpr double Gap = 0.85 * PagePerUnit;
constexpr int TriesPerSlot = 20;

bool IsFair(const Placement& placement) {
    return Reachable.Contains(placement.bounds) && placement.faceShown >= LeastFaceShown &&
           placement.shown >= (placement.pose == Pose::Back ? LeastShownFacingAway : LeastShown);
}

bool IsLow(const Placement& placement) {
    return ToWorld(placement.bounds.Centre()).y < RocketFloor + 0.5;
}

Box LaneOf(const MovingPart& part) {
    Box lane = BoundsOf(part.marks);
    lane.Include(Box::Sized(part.toX - lane.Width() / 2, lane.top, lane.Width(), lane.Height()));
    return lane.Grown(Gap);
}

/// Fair placements in a random share of the slots. Leaving most out keeps the same few from winning in every picture.
std::vector<Placement> Audition(const ScenePen& scene, const LevelPlan& plan, Dice& dice) {
    const double size = std::lerp(0.77, 0.67, plan.difficulty);
    int slotsWanted = 50 + 6 * plan.catCount;
    std::vector<const Slot*> slots;
    for (const Slot& slot : scene.Slots()) {
        if (Reachable.Contains(slot.at)) {
            slots.push_back(&slot);
        }
    }
    std::vector<Placement> fair;
    for (const Slot* slot : dice.Shuffled(slots)) {
        const Cover cover(scene.Marks(), *slot);
        const std::size_t before = fair.size();
        for (int attempt = 0; attempt < TriesPerSlot; ++attempt) {
            Point at = slot->at + slot->slide * dice.Between(-1, 1);
            at.y += dice.Between(0, slot->sink);
            const Transform toPage = Transform::Placing(at, size, slot->degrees, dice.Side());
            const Placement placement = cover.Measure(dice.Pick(slot->poses), toPage);
            if (IsFair(placement)) {
                fair.push_back(placement);
            }
        }
        if (fair.size() > before && --slotsWanted == 0) {
            break;
        }
    }
    return fair;
}

/// Takes placements one at a time, each as unlike and as far from those before it as can be.
class Chooser {
public:
    explicit Chooser(std::vector<Placement> options) : _options(std::move(options)) {}

    /// The best placement inside `area` that shows about `shown` of the cat, if any is left.
    std::optional<Placement> Take(double shown, const Box& area) {
        std::optional<Placement> best;
        double bestMerit = 0;
        for (const Placement& option : _options) {
            const double merit = Merit(option, shown);
            if (area.Contains(option.bounds) && (!best || merit > bestMerit)) {
                best = option;
                bestMerit = merit;
            }
        }
        if (best) {
            _taken.push_back(*best);
            RuleOut([&](const Placement& option) {
                return option.slot == best->slot || option.bounds.Overlaps(best->bounds.Grown(Gap));
            });
        }
        return best;
    }

    void RuleOut(const std::function<bool(const Placement&)>& isUnfit) { std::erase_if(_options, isUnfit); }

private:
    double Merit(const Placement& option, double shown) const {
        double room = 400;
        double sameness = 0;
        for (const Placement& other : _taken) {
            room = std::min(room, Distance(option.bounds.Centre(), other.bounds.Centre()));
            sameness += (other.slot->name == option.slot->name ? 32 : 0) + (other.pose == option.pose ? 14 : 0);
        }
        return room - sameness - 620 * std::abs(option.shown - shown);
    }

    std::vector<Placement> _options;
    std::vector<Placement> _taken;
};

/// How much of a cat should show. The first few of a level are in plain sight, fewer as the levels get harder.
double ShareToShow(const LevelPlan& plan, int id) {
    const double plainCats = std::lerp(0.55, 0.04, std::min(1.0, plan.difficulty * 1.6)) * plan.catCount;
    return id < plainCats ? 1 : std::lerp(0.72, LeastShown, std::min(1.0, plan.difficulty * 1.1));
}

Box AreaFor(const LevelPlan& plan, int id) {
    if (!plan.opensTheGame || id > 1) {
        return Reachable;
    }
    return id == 0 ? FirstLesson : SecondLesson;
}

} // namespace

Hiding Hide(const ScenePen& scene, const LevelPlan& plan, Dice& dice) {
    Chooser chooser(Audition(scene, plan, dice));
    for (const MovingPart& part : scene.MovingParts()) {
        chooser.RuleOut([lane = LaneOf(part)](const Placement& option) { return option.bounds.Overlaps(lane); });
    }

    if (plan.opensTheGame) {
        chooser.RuleOut([](const Placement& option) { return option.pose == Pose::Back; });
    }

    Hiding hiding;
    for (int id = 0; id < plan.catCount; ++id) {
        const std::optional<Placement> cat = chooser.Take(ShareToShow(plan, id), AreaFor(plan, id));
        if (!cat) {
            throw std::runtime_error(
                fmt::format("level {} ({}) has no fair place for cat {}", plan.name, plan.kind->name, id));
        }
        hiding.cats.push_back(*cat);
        if (std::ranges::count_if(hiding.cats, IsLow) >= plan.catCount / 4) {
            chooser.RuleOut(IsLow);
        }
    }

    // A decoy must be seen whole to be seen for what it is.
    chooser.RuleOut([](const Placement& option) { return option.pose != Pose::Sit || option.shown < 0.9; });
    for (int count = 0; count < plan.decoyCount; ++count) {
        if (const std::optional<Placement> decoy = chooser.Take(1, Reachable)) {
            hiding.decoys.push_back(*decoy);
        }
    }
    return hiding;
}

} // namespace bake::levels
