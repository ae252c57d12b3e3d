/*
 * Draws leaves, flowers, bushes, trees and things of the forest floor, coloured by the season in
 * the pen's setting. DrawLeaf and DrawBloom are the building blocks, and DrawFoliage makes the
 * crowns of bushes and trees. Props stand on y = 0 and grow towards negative y. Many offer the pen
 * a named spot that something may occupy; whether the offer comes before, between or after the
 * drawing calls decides what hides it.
 */
#include "bake/levels/props/plants.h"

namespace bake::levels {
namespace {

// Marks one place in a crown. Without `bears` it is a squiggle of leaf edges, otherwise a blossom
// in spring, a berry under snow or else a fruit.
void DrawLeafDetail(ScenePen& pen, Point at, Colour colour, bool bears) {
    if (!bears) {
        pen.Line(Svg("M{},{}q4,6 8,0q4,6 8,0", at.x - 8, at.y), 0.55,
                 pen.Pick({Shade(colour, 0.35), Tint(colour, 0.45)}));
    } else if (pen.setting.season == Season::Spring) {
        DrawBloom(pen, at.x, at.y, 8, Cream);
    } else if (pen.IsSnowy()) {
        pen.Circle(at.x, at.y, 4, Clay, 0.5);
    } else {
        // Reddish crowns get golden fruit and greener ones Clay, so that it stands out.
        pen.Circle(at.x, at.y, 6.5, colour.red > colour.green ? Tint(Gold, 0.3) : Clay, 0.6);
    }
}

Colour AnyCrown(ScenePen& pen) {
    return pen.Deal(pen.setting.Crowns());
}

} // namespace

// An angle of 0 points straight up and positive angles lean right. `breadth` is not the width
// itself: the curve swells to about 1.7 * length * breadth, so a leaf of 24 at 0.33 is nearly 14
// wide.
void DrawLeaf(Pen& pen, Point stalk, double degrees, double length, Colour colour, double breadth) {
    static const Outline blade = "M0,0C-1.3,-.25 -1,-.8 0,-1C1,-.8 1.3,-.25 0,0Z";
    const auto placed = pen.At(stalk, 1, degrees);
    // The blade is one unit long. Stretching the outline rather than the pen keeps the stroke
    // even.
    pen.Shape(blade.Transformed({{length * breadth, 0}, {0, length}}), colour, 0.7);
    // Leaves of 24 or less are too small for a vein.
    if (length > 24) {
        pen.Line(Svg("M0,-2V{}", -length * 0.65), 0.45, Shade(colour, 0.4));
    }
}

void DrawBloom(Pen& pen, double x, double y, double radius, Colour colour) {
    pen.Shape(Rosette(x, y, radius * 0.7, 5), colour, 0.55);
    // Gold petals get a Clay heart, as a golden one would vanish.
    pen.Circle(x, y, radius * 0.33, colour == Gold ? Clay : Gold, 0);
}

void DrawVine(ScenePen& pen, double x, double y, int leaves) {
    std::vector<Point> stem;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        // The sine of the leaf's number sways the stem by up to 6 either way.
        stem.emplace_back(x + 6 * std::sin(leaf), y + leaf * 13);
    }
    pen.Line(Polyline(stem), 0.6, Pine);
    const bool isTurning = pen.setting.season == Season::Autumn;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        // Both angles point down, 55 degrees to the right or left of the stem.
        DrawLeaf(pen, stem[leaf], leaf % 2 == 0 ? 125 : 235, 17, pen.Pick({Leaf, isTurning ? Clay : Sage}), 0.45);
    }
}

void DrawFoliage(ScenePen& pen, double x, double y, double radiusX, double radiusY, Colour colour) {
    // Bigger masses get more bulges, but not fewer than 7. The tree's largest, 84 by 70, has 154 /
    // 13, cut to 11.
    const int bulges = std::max(7, static_cast<int>((radiusX + radiusY) / 13));
    const Outline mass = pen.Puff(x, y, radiusX, radiusY, bulges);
    // The darker shade fills the whole mass; the lighter puff, shifted up and to the left, leaves
    // it visible along the lower right.
    pen.Fill(mass, Shade(colour, 0.14));
    {
        const auto inside = pen.Clipped(mass);
        pen.Fill(pen.Puff(x - radiusX * 0.14, y - radiusY * 0.24, radiusX * 0.9, radiusY * 0.8, bulges), colour);
        if (pen.IsSnowy()) {
            pen.Fill(pen.Puff(x, y - radiusY * 0.95, radiusX * 1.1, radiusY * 0.62, bulges), Snow);
        }
    }
    // Outlined after the clip ends, so the stroke keeps its full width and covers the edges of the
    // fills.
    pen.Line(mass, 1);
    // Decided once for the mass, then again for each detail, so a bearing crown still has plain
    // squiggles among its fruit.
    const bool bears = pen.Chance(0.45);
    const int details = static_cast<int>(radiusX * radiusY / 520) + 1;
    for (int detail = 0; detail < details; ++detail) {
        // Steps of 2.4 radians, close to the golden angle, and a square root for the distance
        // spread the details evenly without lining them up. Adding `x` turns the pattern, so that
        // masses in one tree differ. The reach stays under 0.75, clear of the edge.
        const double angle = detail * 2.4 + x;
        const double reach = std::sqrt((detail + 0.4) / details) * 0.75;
        DrawLeafDetail(pen, {x + radiusX * reach * std::cos(angle), y + radiusY * reach * std::sin(angle)}, colour,
                       bears && pen.Chance(0.55));
    }
}

void DrawGrass(ScenePen& pen, const Box& area) {
    const Colour grass = pen.setting.Grass();
    // One mark per 3600 square units: an area of 600 by 120 gets 20.
    const int count = static_cast<int>(area.Width() * area.Height() / 3600);
    for (int tuft = 0; tuft < count; ++tuft) {
        const double x = pen.Between(area.left, area.right);
        const double y = pen.Between(area.top, area.bottom);
        if (pen.IsSnowy()) {
            pen.Line(Svg("M{},{}q12,-7 26,0", x, y), 0.7, Mix(grass, Blue, 0.3));
        } else if (pen.Chance(0.65)) {
            pen.Line(Svg("M{},{}l3,7l3,-10l3,10l4,-7", x, y), 0.55, Mix(grass, Pine, 0.5));
        } else if (pen.setting.season == Season::Autumn) {
            pen.Ellipse(x, y, 6, 3, pen.Pick({Clay, Copper, Gold}), 0);
        } else {
            pen.Circle(x, y, 3.4, pen.Pick({Cream, Gold, Rose}), 0);
        }
    }
}

const Prop Bush(100, 62, [](ScenePen& pen) {
    // Offered before the foliage, so that the leaves cover part of whatever is there.
    pen.Offer("bush", {0, -14}, Upright, {.slide = 30, .sink = 10});
    DrawFoliage(pen, 0, -26, 46, 26, AnyCrown(pen));
});

const Prop Tree(190, 260, [](ScenePen& pen) {
    // Picked once, as the separate masses of a crown must match.
    const Colour crown = AnyCrown(pen);
    pen.Offer("trunk", {0, -6}, Seated, {.slide = 36});
    pen.Shape("M-22,0Q-10,-14 -12,-70L-40,-120 -26,-126 0,-92 24,-130 38,-122 12,-70Q10,-14 22,0Q0,7 -22,0Z", Bark);
    pen.Line("M-3,-20v-22M4,-50v-16", 0.5);
    if (pen.Deal({true, false})) {
        DrawFoliage(pen, 0, -178, 84, 70, crown);
        // Between the masses: in front of the upper one and partly hidden by the lower ones.
        pen.Offer("tree", {0, -136}, Seated, {.slide = 26, .sink = 14});
        DrawFoliage(pen, 32, -124, 50, 27, crown);
        DrawFoliage(pen, -42, -122, 40, 25, crown);
    } else {
        DrawFoliage(pen, 0, -206, 66, 52, Tint(crown, 0.12));
        pen.Offer("tree", {0, -160}, Seated, {.slide = 20, .sink = 14});
        DrawFoliage(pen, -44, -146, 52, 38, crown);
        DrawFoliage(pen, 44, -140, 52, 38, crown);
    }
});

const Prop Birch(130, 270, [](ScenePen& pen) {
    const Colour crown = Tint(AnyCrown(pen), 0.12);
    pen.Shape("M-11,0Q-5,-80 -7,-170H7Q7,-80 11,0Q0,5 -11,0Z", Cream);
    pen.Line("M-8,-20h8M8,-44h-7M-6,-70h7M6,-96h-6", 1.1, Slate);
    DrawFoliage(pen, 0, -200, 52, 66, crown);
    pen.Offer("tree", {0, -146}, Seated, {.slide = 10, .sink = 10});
    DrawFoliage(pen, -24, -136, 38, 26, crown);
    DrawFoliage(pen, 28, -142, 34, 26, crown);
});

const Prop Fir(116, 190, [](ScenePen& pen) {
    const Colour needles = pen.Pick({Pine, Mix(Pine, Teal, 0.4), Mix(Pine, Leaf, 0.4)});
    pen.Rect(-8, -26, 16, 26, Bark);
    pen.Offer("fir", {0, -8}, Upright, {.slide = 58});
    // From the lowest tier up, so that each tip is covered by the tier above. Hems lie at -26, -67
    // and -108, with tips 78 higher.
    for (int tier = 0; tier < 3; ++tier) {
        const double reach = 56 - tier * 12;
        const double hem = -26 - tier * 41;
        // The tip depends on the tier's hem alone, so a call with a higher `low` makes a shorter
        // bough with the same tip. The snow uses this to leave green showing below.
        const auto bough = [&](double half, double low) {
            return Scalloped(Svg("M{0},{1}Q{2},{3} 0,{4}Q{5},{3} {6},{1}", -half, low, -half * 0.4,
                                 low - (low - hem + 78) * 0.38, hem - 78, half * 0.4, half),
                             {-half, low}, 4, 7)
                .Close();
        };
        pen.Shape(bough(reach, hem), Tint(needles, tier * 0.07));
        if (pen.IsSnowy()) {
            pen.Shape(bough(reach * 0.68, hem - 18), Snow, 0.6);
        }
    }
});

const Prop Posy(48, 42, [](ScenePen& pen) {
    // Under snow the flowers give way to a bare twig with berries, and nothing after the return is
    // drawn.
    if (pen.IsSnowy()) {
        pen.Line("M0,0v-30M0,-8l-13,-16M0,-12l12,-14", 0.8, Bark);
        for (const Point berry : {Point{0, -31}, {-14, -25}, {13, -27}, {6, -18}}) {
            pen.Circle(berry.x, berry.y, 4, Clay, 0.5);
        }
        pen.Shape("M-17,2Q-8,-12 2,-7Q12,-9 17,2Z", Snow, 0.6);
        return;
    }
    const Colour petals = pen.AnyBloom();
    for (const int degrees : {-66, 66, -25, 25}) {
        DrawLeaf(pen, {0, 0}, degrees, 24, Leaf, 0.28);
    }
    for (const Point head : {Point{-12, -19}, {12, -21}, {0, -31}}) {
        DrawBloom(pen, head.x, head.y, 8, petals);
    }
});

const Prop Fern(76, 56, [](ScenePen& pen) {
    const Colour frond =
        pen.setting.season == Season::Autumn ? pen.Pick({Copper, Gold}) : pen.Pick({Leaf, Pine, Mix(Leaf, Teal, 0.5)});
    pen.Offer("fern", {0, -5}, Tucked, {.slide = 26});
    // Fronds go from the outside in, with the upright one in front. They shorten as they lean: 56
    // at 0 degrees, 42.4 at 68.
    for (const int degrees : {-68, 68, -44, 44, -20, 20, 0}) {
        DrawLeaf(pen, {0, 0}, degrees, 56 - std::abs(degrees) * 0.2, Tint(frond, pen.Between(0, 0.2)), 0.17);
    }
});

const Prop Reeds(44, 78, [](ScenePen& pen) {
    for (const int x : {-9, 8}) {
        const double height = pen.Between(48, 58);
        pen.Rod(Svg("M{},0v{}", x, -height), Leaf, 1.5, 0.5);
        // The head overlaps its stalk by 2. With the tallest stalk, 58, it ends at 78, the height
        // of the prop.
        pen.Rect(x - 4, -height - 20, 8, 22, Bark, 4, 0.6);
    }
    for (const int degrees : {-28, 26, 2}) {
        DrawLeaf(pen, {degrees / 5.0, 0}, degrees, 44, Leaf, 0.12);
    }
});

const Prop Mushroom(28, 26, [](ScenePen& pen) {
    pen.Rect(-4, -13, 8, 13, Cream, 3, 0.6);
    // Listing Clay twice raises its odds.
    pen.Shape("M-13,-11a13,13 0 0 1 26,0Z", pen.Pick({Clay, Clay, Wood, Plum}), 0.7);
    // Strokes without length show as dots only with round or square line ends.
    pen.Line("M-5,-16h0M4,-18h0", 1.3, Cream);
});

const Prop Toadstools(74, 66, [](ScenePen& pen) {
    pen.Shape("M-18,0Q-14,-20 -15,-38H1Q0,-20 4,0Z", Cream, 0.85);
    pen.Shape("M-40,-34C-38,-74 24,-74 26,-34Q-7,-27 -40,-34Z", pen.Pick({Clay, Clay, Plum, Copper}));
    for (const Point spot : {Point{-24, -43}, {-8, -54}, {10, -43}}) {
        pen.Ellipse(spot.x, spot.y, 5.5, 4.2, Cream, 0);
    }
    pen.Put(Mushroom, 22, 2, 1.15);
});

const Prop Boulder(92, 54, [](ScenePen& pen) {
    pen.Shape("M-44,0Q-48,-22 -30,-40Q-14,-56 8,-50Q34,-46 42,-18Q46,-4 40,0Q0,8 -44,0Z",
              pen.Pick({Stone, Mix(Stone, Blue, 0.25)}));
    // The cap begins with the same curve as the top of the stone, so a change to one needs the
    // same change in the other.
    pen.Shape("M-30,-40Q-14,-56 8,-50Q22,-48 30,-38Q18,-28 8,-35Q-4,-26 -12,-35Q-22,-30 -30,-40Z",
              pen.IsSnowy() ? Snow : Sage, 0.6);
    pen.Line("M18,-20l6,9 -3,10M-26,-14h9", 0.5);
    pen.Offer("rock", {0, -48}, Seated);
});

const Prop Stump(66, 46, [](ScenePen& pen) {
    pen.Shape("M-34,0Q-24,-8 -25,-34H25Q24,-8 34,0Q0,10 -34,0Z", Bark);
    pen.Line("M-12,-20v18M4,-16v16M16,-22v12", 0.5);
    pen.Ellipse(0, -34, 25, 10, Sand);
    pen.Ellipse(0, -34, 13, 5, NoFill, 0.45, Bark);
    // Offered last, so it stands in front, with its foot on the cut face.
    pen.Offer("stump", {0, -32}, Seated, {.standIn = Mushroom});
});

} // namespace bake::levels
