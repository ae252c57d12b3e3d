/*
 * Judges a baked level by sampling its pixels and returns one line for each fault, none for a fair
 * level. Each cat is first measured by itself, with counts of sample points turned into shares and
 * held against limits. Its full image is then compared with those of the cats before it, and last
 * the level is checked for too many low cats.
 */
#include "baked_level.h"

#include <fmt/format.h>

// This judge knows the package format and the game's rules, and nothing of how cats are placed.

namespace bake::test {
namespace {

// Not a round number of pixels, so that samples do not keep falling on the edges between them.
constexpr double SampleStep = 0.0263;
// The alpha from which a pixel counts as painted, so that faint edges do not.
constexpr int Solid = 200;

// The widest difference in any one channel, alpha included: 0xff102030 against 0xff104030 gives
// 32, and a clear pixel against an opaque one 255.
int ColourGap(std::uint32_t first, std::uint32_t second) {
    int gap = 0;
    for (const int shift : {0, 8, 16, 24}) {
        gap =
            std::max(gap, std::abs(static_cast<int>(first >> shift & 0xff) - static_cast<int>(second >> shift & 0xff)));
    }
    return gap;
}

/// The game's rule: a tap finds the nearest of the cats whose click areas hold it.
const BakedLevel::Cat* CatFoundAt(const BakedLevel& level, double x, double y) {
    const BakedLevel::Cat* found = nullptr;
    double nearest = std::numeric_limits<double>::max();
    for (const BakedLevel::Cat& cat : level.cats) {
        const Area& sprite = cat.seen.area;
        // Small sprites get a wider click area: 2 by 3 is 6 square units and grows to 3.4 by 4.4,
        // while 3 by 3 only grows to 3.5 each way. On equal distances the earlier cat wins.
        const double margin = sprite.width * sprite.height < 8 ? 1.4 : 0.5;
        if (Area{sprite.x, sprite.y, sprite.width + margin, sprite.height + margin}.Holds(x, y) &&
            std::hypot(x - sprite.x, y - sprite.y) < nearest) {
            nearest = std::hypot(x - sprite.x, y - sprite.y);
            found = &cat;
        }
    }
    return found;
}

/// Counts of sample points over one whole cat.
struct Census {
    // Floating point, so that the shares taken from these counts are not cut to whole numbers.
    double body = 0;
    double bodySeen = 0;
    double ears = 0;
    double earsSeen = 0;
    double standingOut = 0;
    double misdirected = 0;
};

// Walks the rectangle of the whole cat and skips points where that cat is not solid, so every
// count is a part of `body`. `cat` has to be the element of `level.cats` itself: the tap test
// compares addresses, and a copy would never be found.
Census TakeCensus(const BakedLevel& level, const BakedLevel::Cat& cat) {
    constexpr std::uint32_t InnerEar = 0xfff5a3a0;
    const Area& whole = cat.full.area;
    Census census;
    int sample = 0;
    for (double y = whole.y - whole.height / 2; y < whole.y + whole.height / 2; y += SampleStep) {
        for (double x = whole.x - whole.width / 2; x < whole.x + whole.width / 2; x += SampleStep) {
            const std::uint32_t full = cat.full.At(x, y);
            if (AlphaOf(full) < Solid) {
                continue;
            }
            // Transparent outside the visible sprite, so hidden parts of the cat count in `body`
            // but not in `bodySeen`.
            const std::uint32_t seen = cat.seen.At(x, y);
            const bool isSeen = AlphaOf(seen) >= Solid;
            const bool isEar = ColourGap(full, InnerEar) <= 8;
            census.body += 1;
            census.bodySeen += isSeen;
            census.ears += isEar;
            census.earsSeen += isEar && isSeen;
            census.standingOut += isSeen && ColourGap(seen, level.picture.At(x, y)) > 32;
            // The tap test goes through all cats and obstacles, so it is made at every seventh
            // visible point only. The counter moves on visible points alone.
            if (isSeen && ++sample % 7 == 0) {
                const auto covers = [&](const Area& area) { return area.Holds(x, y); };
                census.misdirected += CatFoundAt(level, x, y) != &cat || std::ranges::any_of(level.obstacles, covers) ||
                                      std::ranges::any_of(level.lanes, covers);
            }
        }
    }
    return census;
}

std::vector<std::string> FaultsOfCat(const BakedLevel& level, const BakedLevel::Cat& cat) {
    const Census census = TakeCensus(level, cat);
    const Area& seen = cat.seen.area;
    // With no solid sample this is 0 / 0, which fails every comparison, so such a cat is reported
    // as buried.
    const double shown = census.bodySeen / census.body;
    const double size = std::max(cat.full.area.width, cat.full.area.height);
    // Fewer than 8 ear samples on the whole cat are too few to judge by; such a cat must show 70%
    // of itself instead.
    const bool showsEars = census.ears >= 8 && census.earsSeen >= census.ears / 2;

    std::vector<std::string> faults;
    // Records the fault and goes on, so one cat can have several.
    const auto require = [&](bool holds, const std::string& otherwise) {
        if (!holds) {
            faults.push_back(otherwise);
        }
    };
    require(shown >= 0.25, fmt::format("is buried: {:.0f}% of it shows", shown * 100));
    require(showsEars || shown >= 0.7, "hides its face and ears");
    require(census.standingOut >= census.bodySeen * 0.2, "cannot be told from what is behind it");
    require(census.misdirected == 0, "is under another cat's click area, an obstacle or a moving part");
    require(size >= 1.2 && size <= 2.6, fmt::format("is {:.2f} units across", size));
    // Measures the sprite's outer edge, not its centre: x = -11 with a width of 3 reaches 12.5 and
    // just passes.
    require(std::abs(seen.x) + seen.width / 2 <= 12.5 && std::abs(seen.y) + seen.height / 2 <= 17,
            "cannot be panned clear of the interface");
    return faults;
}

/// A goal image as a glance takes it in: fitted to its cell, at a coarse grain.
std::vector<std::uint32_t> Glance(const Sprite& full) {
    constexpr int Grain = 32;
    // The longer side fills all 32 cells. A cat 2 wide and 1 high is sampled every 1/16 unit, and
    // the rows beyond its height come out transparent, so its proportions count too. Every glance
    // has 1024 cells, which lets LookAlike walk two of them by one index.
    const double step = std::max(full.area.width, full.area.height) / Grain;
    std::vector<std::uint32_t> cells;
    for (double row = 0.5 - Grain / 2.0; row < Grain / 2.0; ++row) {
        for (double column = 0.5 - Grain / 2.0; column < Grain / 2.0; ++column) {
            cells.push_back(full.At(full.area.x + column * step, full.area.y + row * step));
        }
    }
    return cells;
}

// Cells solid in either glance set the scale. With 400 of them, 99 that differ still make the cats
// alike and 100 do not; two blank glances are not alike.
bool LookAlike(const std::vector<std::uint32_t>& first, const std::vector<std::uint32_t>& second) {
    int painted = 0;
    int different = 0;
    for (std::size_t cell = 0; cell < first.size(); ++cell) {
        painted += AlphaOf(first[cell] | second[cell]) >= Solid;
        different += ColourGap(first[cell], second[cell]) > 32;
    }
    return different < painted / 4;
}

} // namespace

std::vector<std::string> FaultsOf(const BakedLevel& level) {
    std::vector<std::string> faults;
    std::vector<std::vector<std::uint32_t>> glances;
    for (std::size_t id = 0; id < level.cats.size(); ++id) {
        for (const std::string& fault : FaultsOfCat(level, level.cats[id])) {
            faults.push_back(fmt::format("cat {} {}", id, fault));
        }
        // Added for every cat, faulty or not, so that the index of a glance is the cat's id.
        // Looking only at earlier cats names each pair once.
        glances.push_back(Glance(level.cats[id].full));
        for (std::size_t other = 0; other < id; ++other) {
            if (LookAlike(glances[id], glances[other])) {
                faults.push_back(fmt::format("cat {} looks like cat {}", id, other));
            }
        }
    }
    const auto low = std::ranges::count_if(level.cats, [](const auto& cat) { return cat.seen.area.y < -10; });
    // More than a third is too many: of 10 cats 3 may lie low, but not 4. Multiplying avoids a
    // rounded division, and a level without cats passes.
    if (low * 3 > std::ssize(level.cats)) {
        faults.push_back(fmt::format("{} cats lie too low for rockets", low));
    }
    return faults;
}

} // namespace bake::test
