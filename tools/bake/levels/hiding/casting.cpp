/*
 * Dresses the placed cats one after another, each with regard to those already dressed. The coat
 * comes first, from the colour of the picture behind the cat and the level's difficulty, then the
 * other features, and last an accessory that is redrawn until it suits. Since the choices share
 * one Dice, the order in which they are made is part of the result.
 */
#include "bake/levels/hiding/casting.h"

namespace bake::levels {
namespace {

// Reads the pixels without a bounds check, so the area must lie within the picture. An empty area
// gives White.
Colour MeanColour(const Image& picture, const Box& area) {
    constexpr double Spacing = 4;
    Colour mean = White;
    int count = 0;
    for (double y = area.top; y < area.bottom; y += Spacing) {
        for (double x = area.left; x < area.right; x += Spacing) {
            const std::uint32_t pixel =
                picture.Row(static_cast<int>(y * PixelsPerPage))[static_cast<int>(x * PixelsPerPage)];
            // A running mean: the first sample has weight 1 and replaces White, the second 1/2,
            // the third 1/3, so all count equally.
            mean = Mix(mean, Hex(pixel), 1.0 / ++count);
        }
    }
    return mean;
}

double Difference(Colour a, Colour b) {
    return std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue);
}

/// `camouflage` runs from -1, to stand out from the backdrop, to 1, to melt into it.
Coat ChooseCoat(Pose pose, Colour backdrop, double camouflage, const std::vector<CatLook>& others, Dice& dice) {
    // A cat that faces away has no eyes to give it away, so it never melts in.
    const double blend = pose == Pose::Back ? -0.5 : camouflage;
    Coat best{};
    double bestCost = std::numeric_limits<double>::infinity();
    for (int index = 0; index < CoatCount; ++index) {
        const auto coat = static_cast<Coat>(index);
        // A positive blend makes coats close to the backdrop cheap, a negative one those far from
        // it. The random part lets near ties fall either way.
        double cost = blend * Difference(FurColour(coat), backdrop) + dice.Between(0, 0.12);
        for (const CatLook& other : others) {
            if (other.coat == coat) {
                // Two cats in this coat but other poses add 0.44; one in the same pose adds 100,
                // which puts that coat far behind the rest.
                cost += other.pose == pose ? 100 : 0.22;
            }
        }
        if (cost < bestCost) {
            best = coat;
            bestCost = cost;
        }
    }
    return best;
}

Accessory ChooseAccessory(const LevelPlan& plan, Dice& dice) {
    if (dice.Chance(std::lerp(0.2, 0.55, plan.difficulty))) {
        return Accessory::None;
    }
    if (plan.setting.IsWinter() && dice.Chance(0.5)) {
        return dice.Pick({Accessory::Scarf, Accessory::Beanie});
    }
    return static_cast<Accessory>(dice.Roll(1, AccessoryCount - 1));
}

Face ChooseFace(Pose pose, Dice& dice) {
    const bool isLyingDown = pose == Pose::Loaf || pose == Pose::Belly || pose == Pose::Drape;
    if (isLyingDown && dice.Chance(0.3)) {
        return Face::Asleep;
    }
    // Calm and Wide are listed twice to give them a double share.
    return dice.Deal({Face::Calm, Face::Calm, Face::Happy, Face::Wide, Face::Wide, Face::Wink, Face::Smug, Face::Blep,
                      Face::Startled});
}

/// On a curled cat these would stick out from under its tail.
bool Dangles(const CatLook& look) {
    return look.pose == Pose::Curl && (look.accessory == Accessory::Scarf || look.accessory == Accessory::Bandana ||
                                       look.accessory == Accessory::Bell || look.accessory == Accessory::Bow);
}

/// Cats of one coat differ in pose already; they must differ in what they wear too, since that is what shows.
bool HasTwin(const CatLook& look, const std::vector<CatLook>& others) {
    // Having no accessory counts too, so two bare cats of one coat are twins.
    return std::ranges::any_of(
        others, [&](const CatLook& other) { return other.coat == look.coat && other.accessory == look.accessory; });
}

} // namespace

std::vector<CatLook> Cast(const std::vector<Placement>& cats, const Image& picture, const LevelPlan& plan, Dice& dice) {
    // Below a difficulty of about 0.29 cats lean towards standing out, above it towards blending
    // in, and from about 0.77 the pull is at its full 1.
    const double camouflage = std::lerp(-0.6, 1.0, std::min(1.0, plan.difficulty * 1.3));
    std::vector<CatLook> looks;
    for (const Placement& cat : cats) {
        // Initialisers run in the order written, so moving one changes which rolls it gets.
        CatLook look{.pose = cat.pose,
                     .coat = ChooseCoat(cat.pose, MeanColour(picture, cat.bounds), camouflage, looks, dice),
                     .breed = dice.Deal({Breed::Shorthair, Breed::Shorthair, Breed::Longhair, Breed::Oriental,
                                         Breed::Chubby, Breed::Forest}),
                     .face = ChooseFace(cat.pose, dice),
                     .accent = dice.Deal({Clay, Gold, Teal, Blue, Plum, Leaf}),
                     .turn = dice.Deal({-1.0, -0.6, 0.0, 0.6, 1.0}),
                     .tilt = dice.Between(-4, 4)};
        // Just the accessory is rolled again, as the coat is settled. This ends once one turns up
        // that the coat has free, so there must be enough accessories for the cats that share a
        // coat.
        do {
            look.accessory = ChooseAccessory(plan, dice);
        } while (Dangles(look) || HasTwin(look, looks));
        looks.push_back(look);
    }
    return looks;
}

} // namespace bake::levels
