#pragma once

#include "bake/cats/cat.h"

namespace bake {

/// One layer of a body.
struct BodyPart {
    enum class Kind {
        Tail,     ///< Along `points`.
        FarLimbs, ///< `outlines` as one silhouette, in shadow.
        Torso,    ///< `outlines` as one silhouette, which clothes are cut to.
        Limbs,    ///< `outlines` as one silhouette.
        OpenLimb, ///< An outline left open where it grows out of the body.
        FreePaw,  ///< Like Limbs, and drawn over whatever the cat holds.
        Crease,   ///< `outlines` as thin lines.
        Pads,     ///< The underside of a paw at each of `points`.
    };

    Kind kind;
    std::vector<Outline> outlines;
    std::vector<Point> points;
};

/// A body in one pose, with the places where any coat puts its markings.
struct Anatomy {
    struct Stripe {
        Point root;
        double degrees;
    };

    struct Patch {
        Point centre;
        double radius;
    };

    Point head;
    double headTilt = 0;
    Point freePaw;
    std::vector<BodyPart> underHead;
    std::vector<BodyPart> overHead;
    std::vector<Stripe> stripes;
    std::vector<Patch> patches;
    Outline bib;
    std::vector<Point> socks;
};

const Anatomy& AnatomyOf(Pose pose);

} // namespace bake
