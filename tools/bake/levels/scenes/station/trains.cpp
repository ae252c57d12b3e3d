/*
 * Draws the locomotive, carriages, wagons and tankers that a Site places along a track. Each car
 * is built up from a shared chassis, then its body, then its roof or load, with u running along
 * the track and the front at the larger u. Transforms onto the side and end walls let details be
 * drawn flat; they last until the enclosing block closes, and so must be scoped with care.
 * CarHalfLength governs the spacing of the cars, and End the length of their bodies.
 */
#include "bake/levels/scenes/station/trains.h"

#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

constexpr double HalfWidth = 46;
constexpr double Deck = 40;
constexpr double End = CarHalfLength - 10;

void DrawChassis(ScenePen& pen, double wheelRadius = 19) {
    // Bodies end at 150 but cars stand 320 apart, which leaves a gap of 20 between them. The rod
    // runs past the body at both ends to bridge it.
    pen.Rod(Polyline({Iso(-CarHalfLength - 12, 0, 30), Iso(CarHalfLength + 4, 0, 30)}), Slate, 8);
    DrawBlock(pen, {-End, -HalfWidth, End, HalfWidth}, 24, Deck, Slate, Wood);
    const auto onSide = pen.Transformed(OnFront(0, HalfWidth));
    for (const int u : {-112, -62, 62, 112}) {
        // A centre one radius above the ground rests the wheel on it, whatever its size.
        pen.Circle(u, -wheelRadius, wheelRadius, Gloom);
        DrawWheel(pen, u, -wheelRadius, wheelRadius - 2, Clay);
    }
}

/// A shape on the end wall, drawn out along u from one place to another.
void DrawExtruded(ScenePen& pen, const Outline& section, double from, double to, Colour colour) {
    pen.Silhouette(Extruded(section.Transformed(OnSide(from, 0)), Iso(to - from, 0)), colour);

    pen.Shape(section.Transformed(OnSide(to, 0)), Shade(colour, 0.14));
}

void DrawCurvedRoof(ScenePen& pen, double from, double to, double height, Colour colour) {
    // A quadratic curve rises halfway to its control point, so the crown is 22 above height, not
    // 44: a carriage with walls of 166 peaks at 188. The eaves stand out 8 beyond the walls.
    DrawExtruded(pen, Svg("M-54,{0}Q0,{1} 54,{0}Z", -height, -height - 44), from - 6, to + 6,
                 pen.setting.IsWinter() ? Snow : colour);
}

void DrawCarWindow(ScenePen& pen, double u) {
    pen.Rect(u - 38, -152, 76, 68, pen.AnyPane(), 10, 0.9);
    pen.Shape(Svg("M{},-150h22q-4,30 -22,44Z", u - 37), Rose, 0.5);
    {
        // Wider and higher than the pane, so a figure may overlap the frame there, but it is cut
        // at the pane's foot at -84, where the gold sill covers the edge.
        const auto inside = pen.Clipped(Oblong(u - 46, -170, 92, 86));
        pen.Offer("train window", {u, -60}, Upright, {.sink = 6});
    }
    pen.Rect(u - 41, -86, 82, 6, Gold, 2, 0.6);
}

void DrawLocomotive(ScenePen& pen, Colour livery) {
    DrawChassis(pen, 24);
    DrawBlock(pen, {-End, -HalfWidth, -44, HalfWidth}, Deck, 168, livery, livery);
    {
        const auto onSide = pen.Transformed(OnFront(0, HalfWidth));
        DrawCarWindow(pen, -97);
    }
    DrawCurvedRoof(pen, -End, -44, 168, Slate);
    // Runs from back to front, so each length covers the end face of the one before. A length and
    // its gold band take 59 of the 60 units between starts, which brings the last to 139, just
    // behind the nose at 140.
    for (const int u : {-40, 20, 80}) {
        DrawExtruded(pen, Oval(0, -86, 43, 46), u, u + 52, livery);
        DrawExtruded(pen, Oval(0, -86, 45, 48), u + 52, u + 59, Gold);
    }
    {
        const auto onNose = pen.Transformed(OnSide(140, 0));
        pen.Circle(0, -86, 36, Slate);
        pen.Circle(0, -86, 14, Lamplight, 0.8);
        pen.Shape("M-50,-40H50L58,-6H-58Z", Clay);
        pen.Line("M-26,-38l-4,30M0,-38v30M26,-38l4,30", 0.6);
    }
    {
        // The boiler's top is at 86 + 46 = 132, so a base at 126 sinks slightly into it. The block
        // ends this transform before the chimney sets its own.
        const auto placed = pen.At(Iso(20, 0, 126));
        pen.Shape("M-20,4a20,30 0 0 1 40,0q-20,10 -40,0Z", Gold);
    }
    const auto placed = pen.At(Iso(100, 0, 126));
    pen.Shape("M-14,4L-24,-62H24L14,4Q0,12 -14,4Z", Slate);
    pen.Ellipse(0, -62, 26, 10, Gold);
    // Each puff is higher, further left and larger than the last.
    for (int puff = 0; puff < 3; ++puff) {
        pen.Shape(pen.Puff(-10 - puff * 40, -96 - puff * 36, 22 + puff * 9, 16 + puff * 6, 8), White, 0.7);
    }
}

void DrawCarriage(ScenePen& pen, Colour livery) {
    DrawChassis(pen);
    DrawBlock(pen, {-End, -HalfWidth, End, HalfWidth}, Deck, 78, livery, livery);
    DrawBlock(pen, {-End, -HalfWidth, End, HalfWidth}, 78, 166, Cream, Cream);
    {
        const auto onSide = pen.Transformed(OnFront(0, HalfWidth));
        for (const int u : {-96, 0, 96}) {
            DrawCarWindow(pen, u);
        }
        pen.Line("M-138,-58H138", 1, Gold);
    }
    {
        const auto onEnd = pen.Transformed(OnSide(End, 0));
        DrawDoor(pen, 0, -Deck - 6, livery);
    }
    DrawCurvedRoof(pen, -End, End, 166, Tint(livery, 0.3));
    // Just under the crown of the roof at 188, so that what lies here touches it.
    const auto onRoof = pen.Transformed(OnFront(0, 0, 186));
    pen.Offer("train roof", {-60, 0}, Lounging, {.slide = 30, .degrees = 20, .standIn = Bird});
    pen.Rect(64, -8, 32, 12, Gold, 5, 0.8);
}

void DrawWagon(ScenePen& pen) {
    const Colour boards = pen.Deal({Timber, Clay, Teal, Gold, Blue});
    DrawChassis(pen);
    DrawBlock(pen, {-End, -HalfWidth, End, HalfWidth}, Deck, 92, boards, Shade(boards, 0.45));
    // One kind of load is dealt for the whole wagon, and each of the four places picks from it.
    const Props load = pen.Deal<Props>({{Barrel, Sack},
                                        {Pumpkin, Crate},
                                        {CargoBox, Parcel, Trunk},
                                        {Logs},
                                        {PottedTree, Bouquet, BigPlant},
                                        {Luggage, Hatbox}});
    for (const int u : {-104, -36, 36, 100}) {
        const Point at = Iso(u, 14, 70);
        pen.Offer("wagon", at, Upright, {.sink = 8, .standIn = pen.Pick(load)});
    }
    {
        const auto onSide = pen.Transformed(OnFront(0, HalfWidth));
        const Colour side = FrontColour(pen, boards);
        // Paints the side again over the load. The load stands at 70 and the boards reach 92, so
        // its lowest part is hidden and it looks to be inside.
        pen.Rect(-End, -92, 2 * End, 52, side, 0);
        pen.Line("M-150,-75H150M-150,-57H150", 0.45);
        for (const int u : {-100, 0, 100}) {
            pen.Rect(u - 5, -92, 10, 52, Slate, 1, 0.6);
        }
    }
    const auto onEnd = pen.Transformed(OnSide(End, 0));
    const Colour end = SideColour(pen, boards);
    pen.Rect(-HalfWidth, -92, 2 * HalfWidth, 52, end, 0);
}

void DrawTanker(ScenePen& pen) {
    DrawChassis(pen);
    // The tank spans 88 - 48 = 40, which is the deck, to 88 + 48 = 136, where the perch is
    // offered.
    DrawExtruded(pen, Oval(0, -88, 45, 48), -136, 136, pen.Pick({Cream, Tint(Blue), Rose}));
    {
        const auto onSide = pen.Transformed(OnFront(0, 40));
        pen.Put(Fish, -40, -74, 1.5);
        DrawLadder(pen, {70, -Deck}, {70, -142}, Slate);
    }
    pen.Offer("tanker", Iso(-30, 0, 136), Perched, {.degrees = 22, .standIn = Gull});
}

} // namespace

Piece Locomotive(Colour livery) {
    // The livery is captured by value because the drawing runs after this function has returned.
    // One unit less than the half length leaves 2 between the footprints of coupled cars.
    return {CarHalfLength - 1, HalfWidth, [livery](ScenePen& pen) { DrawLocomotive(pen, livery); }};
}

Piece Carriage(Colour livery) {
    return {CarHalfLength - 1, HalfWidth, [livery](ScenePen& pen) { DrawCarriage(pen, livery); }};
}

const Piece Wagon(CarHalfLength - 1, HalfWidth, DrawWagon);
const Piece Tanker(CarHalfLength - 1, HalfWidth, DrawTanker);

} // namespace bake::levels
