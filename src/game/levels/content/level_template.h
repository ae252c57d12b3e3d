#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace lanternook {

enum class LevelCatType {
    NORMAL,      ///< A found cat changes colour.
    DISAPPEARED, ///< A found cat fades away.
};

/// What a level's scene objects are built from, already checked: it has a picture and at least one cat, and no sprite
/// is empty. Positions are world units from the centre of the picture, and give the centre of the thing they place.
struct LevelTemplate {
    /// The cats, parts and obstacles of one picture together, so also the most cats that a level can have.
    static constexpr int MostThingsInPicture = 400;

    struct HiddenCat {
        /// The cat as it is seen, with whatever stands in front of it cut away.
        Sprite image;
        Vec2 at;
        /// The whole cat, for the goal strip.
        Sprite full;
        Vec2 fullAt;
        /// Turns the goal image, in degrees.
        float rotation = 0;
    };

    /// Drawn over the cats. Its name says how it moves.
    struct Part {
        std::string name;
        Sprite image;
        Vec2 at;
    };

    /// The key it was loaded under.
    std::string name;
    bool isDaily = false;
    LevelCatType levelCatType = LevelCatType::NORMAL;
    Sprite picture;
    /// A cat's id is its place in this list.
    std::vector<HiddenCat> cats;
    std::vector<Part> parts;
    /// Boxes over things that look like a cat and are not.
    std::vector<Rect> obstacles;
};

} // namespace lanternook
