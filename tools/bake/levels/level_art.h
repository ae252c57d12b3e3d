#pragma once

#include "bake/common/image.h"
#include "bake/levels/catalogue.h"

namespace bake::levels {

/// Pixels and the part of the page they show.
struct Cutting {
    Image image;
    Box area;
};

/// A level as pixels, ready to be packed.
struct LevelArt {
    struct Cat {
        Cutting seen;  ///< With whatever is in front of it cut away.
        Cutting whole; ///< At WholeCatDetail times the picture's resolution.
    };

    struct Part {
        Cutting cutting;
        std::string name; ///< Spells out its motion.
    };

    Image picture;
    std::vector<Cat> cats;
    std::vector<Part> parts;
    std::vector<Box> obstacles;
};

inline constexpr int WholeCatDetail = 2;

/// Draws a level's scene, hides its cats and cuts them out. The same plan always gives the same pixels.
LevelArt DrawLevel(const LevelPlan& plan);

} // namespace bake::levels
