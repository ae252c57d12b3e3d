#pragma once

#include "bake/common/image.h"
#include "bake/common/package.h"

#include <cmath>
#include <string>
#include <vector>

namespace bake::test {

/// A rectangle in world units, y up.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool Holds(double pointX, double pointY) const {
        return std::abs(pointX - x) <= width / 2 && std::abs(pointY - y) <= height / 2;
    }
};

/// A picture of a package and where it lies in the level.
struct Sprite {
    Image image;
    Area area;

    /// The pixel at a place in the world, transparent outside the image.
    std::uint32_t At(double x, double y) const;
};

/// A level as the game would read it from its package.
struct BakedLevel {
    struct Cat {
        Sprite seen;
        Sprite full;
    };

    explicit BakedLevel(const std::string& name);

    bool isDaily = false;
    std::string catType;
    Sprite picture;
    std::vector<Cat> cats;
    std::vector<Area> obstacles;
    std::vector<Area> lanes; ///< All that each moving part passes over.
};

/// Every way in which a level is unfair to its player, judged from its pixels alone.
std::vector<std::string> FaultsOf(const BakedLevel& level);

} // namespace bake::test
