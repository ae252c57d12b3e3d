/*
 * Draws a tall house as a cutaway in two stages: its shape is settled first as wings and a number
 * of cellars, and the drawing then reads that plan without changing it. Everything is measured
 * from one ground line, with storeys counted up from it and cellars down. Painting runs from back
 * to front, from the sky and garden through the roofs and storeys to the cellars, so later shapes
 * cover the edges of earlier ones. One pen is shared throughout, so an origin, a clip or the
 * indoor flag set for one part must end with that part.
 */
#include "bake/levels/layout/earth.h"
#include "bake/levels/layout/facades.h"
#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// A tall house with its front cut away: wings of different heights, storeys of rooms, and cellars below.
namespace {

// A storey includes one beam, so rooms stacked Storey apart have exactly one beam between them.
constexpr double Beam = 24;
constexpr double Storey = RoomHeight + Beam;

enum class Top { Attic, Gable, Terrace, Glasshouse };

// The storeys count from zero at the ground, so this number is also the first storey the wing does
// not reach.
struct Wing {
    double left;
    double right;
    int storeys;
    Top top;
};

// Wings run from left to right, each starting where the last one ends. There is at least one,
// since no silhouette is empty, and Left and Right rely on that.
struct HousePlan {
    std::vector<Wing> wings;
    int cellars;
};

/// How many storeys each wing is short of the tallest that fits, from left to right.
const std::vector<std::vector<int>> Silhouettes{{0, 1}, {1, 0, 1}, {0, 2, 0}, {0},      {0, 1, 2},
                                                {0, 0}, {0, 2},    {2, 0, 1}, {0, 1, 0}};

HousePlan PlanHouse(ScenePen& pen) {
    const std::vector<int>& silhouette = Silhouettes[pen.Plan(static_cast<int>(Silhouettes.size()))];
    const int count = static_cast<int>(silhouette.size());
    HousePlan plan{.cellars = 1 + pen.Plan(2)};
    // The fewer the wings, the wider the garden. A lone wing always leaves 520 in all: a garden of
    // 200 on the left puts 320 on the right.
    const double garden = count == 3 ? pen.Between(10, 40) : count == 2 ? pen.Between(20, 130) : pen.Between(160, 380);
    std::vector<double> walls =
        Divide(pen, garden, PageWidth - (count == 1 ? 520 - garden : pen.Between(20, 90)), count, 0.1);
    // Moves only the wall the two wings share, so the left wing gains what the right one loses and
    // the outer walls stay put.
    if (count == 2) {
        walls[1] += pen.Between(120, 260);
    }
    for (int wing = 0; wing < count; ++wing) {
        const bool isWide = walls[wing + 1] - walls[wing] > 640;
        // Only wings short of the tallest get a flat top that can be walked on. The tallest get a
        // pitched roof, whose shape depends on their width.
        const Top top = silhouette[wing] > 0 ? pen.Deal({Top::Terrace, Top::Glasshouse})
                        : isWide             ? Top::Attic
                                             : Top::Gable;
        // Storeys and cellars share five levels. With one cellar, {0, 1, 2} gives wings of 4, 3
        // and 2 storeys; with two, 3, 2 and 1, so even the lowest wing keeps one storey.
        plan.wings.push_back({walls[wing], walls[wing + 1], 5 - plan.cellars - silhouette[wing], top});
    }
    return plan;
}

class HouseBuilder {
public:
    // The ground is raised by the depth of the cellars, so the lowest one ends near the foot of
    // the page whether there are one or two.
    explicit HouseBuilder(ScenePen& pen)
        : _pen(pen), _plan(PlanHouse(pen)), _ground(PageHeight - 60 - _plan.cellars * Storey),
          _frame(_pen.Pick({Timber, Timber, Tint(Stone, 0.3), Brick, Shade(Teal, 0.15)})),
          _roof(_pen.Pick({Clay, Teal, Blue, Plum, Copper})) {}

    void Draw() {
        DrawSurroundings();
        for (const Wing& wing : _plan.wings) {
            DrawTop(wing);
        }
        // Goes from the top down because each storey's frame reaches one beam up, over the foot of
        // the storey above. Storeys that no wing reaches draw nothing.
        for (int storey = 5; storey >= 0; --storey) {
            DrawStorey(storey);
        }
        DrawCellars();
    }

private:
    double Left() const { return _plan.wings.front().left; }

    double Right() const { return _plan.wings.back().right; }

    // The top edge of the frame round the wing's highest storey, one beam above its rooms, where
    // the roof or terrace stands.
    double EavesOf(const Wing& wing) const { return _ground - wing.storeys * Storey - Beam; }

    void DrawSurroundings() {
        const Wing& lowest = *std::ranges::min_element(_plan.wings, {}, &Wing::storeys);
        // The far scenery sits above the lowest wing, where the house leaves the most sky open,
        // but never lower than 700. Eaves at 1000 put it at 620, while eaves at 1300 would give
        // 920 and so get 700.
        const double skyline = std::min(EavesOf(lowest) - 380, 700.0);
        DrawSky(_pen, skyline + 200, lowest.right - 160);
        DrawFarHills(_pen, skyline - 190);
        DrawFarTown(_pen, skyline, 0.5);
        if (EavesOf(lowest) > 900) {
            _pen.Put(Balloon, lowest.left + 190, skyline - 90);
        }
        // With eaves this low the skyline is already held at 700, which leaves a tall gap above
        // the garden. A street at 1260 helps fill it, and the thicket starts lower, at 1100
        // instead of 900.
        if (EavesOf(lowest) > 1200) {
            DrawStreetFront(_pen, 0, PageWidth, skyline + 560, 2);
        }
        DrawThicket(_pen, {0, skyline + (EavesOf(lowest) > 1200 ? 400 : 200), PageWidth, _ground});
        DrawEarth(_pen, _ground);
        for (const auto& [left, right] : {std::pair{0.0, Left() - 10}, {Right() + 10, PageWidth}}) {
            LineUp(_pen, left, right, _ground, {Bush, Tree, ParkBench, StreetLamp, Posy, Barrel}, -6);
        }
    }

    void DrawTop(const Wing& wing) {
        // Moves the origin to the middle of the wing's eaves for as long as this object lives, so
        // the tops below are drawn about zero with up as negative.
        const auto placed = _pen.At((wing.left + wing.right) / 2, EavesOf(wing));
        const double half = (wing.right - wing.left) / 2;
        switch (wing.top) {
        case Top::Attic: DrawRoof(half, 190, 400); break;
        // With this run the ridge is always 70 to either side of the middle, however wide the wing
        // is.
        case Top::Gable: DrawRoof(half, half - 30, std::min(half * 1.5, 520.0)); break;
        case Top::Terrace: DrawTerrace(half); break;
        case Top::Glasshouse: DrawGlasshouse(half); break;
        }
    }

    /// A roof whose sides each run `run` inwards as they rise by `height`, with a room inside it.
    void DrawRoof(double half, double run, double height) {
        const double ridge = half + 40 - run;
        // Stands on the ridge if that is broad enough, otherwise partway down the slope. It is
        // drawn before the shingles so that they hide its foot.
        _pen.Put(Chimney, std::max(ridge - 70, half * 0.3) * _pen.Side(), ridge > 120 ? 10 - height : -height * 0.66,
                 1.15);
        DrawShingles(_pen, Polygon({{-half - 40, 6}, {-ridge, -height}, {ridge, -height}, {half + 40, 6}}), _roof);
        _pen.Put(WeatherVane, -ridge * 0.3, -height - 8);
        _pen.Offer("ridge", {ridge * 0.3, -height - 12}, Roaming, {.slide = ridge * 0.2, .standIn = Bird});
        _pen.Rect(-ridge - 14, -height - 14, 2 * ridge + 28, 20, Cream, 9);
        constexpr double Headroom = 280;
        const double floor = half - 50;
        // Narrows the room at the same slope as the roof, so its sides run parallel to the
        // shingles. For a gable with half at 300, the run is 270 and the height 450, so the floor
        // reaches 250 and the ceiling 250 - 270 * 280 / 450 = 82.
        const double ceiling = floor - run * Headroom / height;
        const Outline opening = Polygon({{-floor, 0}, {-ceiling, -Headroom}, {ceiling, -Headroom}, {floor, 0}});
        _pen.Rod(opening, _frame, 26);
        DrawRoom(_pen, _pen.Deal(Attics()), opening);
    }

    void DrawTerrace(double half) {
        _pen.CatchLight();
        for (const int side : {-1, 1}) {
            _pen.Rod(Svg("M{},-50V-350", (half - 12) * side), _frame, 9);
        }
        // Both garlands end at the posts drawn just above, so the two must move together.
        DrawGarland(_pen, {12 - half, -346}, {half - 12, -346}, 30, Garland::Lanterns);
        DrawGarland(_pen, {12 - half, -256}, {half - 12, -256}, 14, Garland::Washing);
        DrawRailing(_pen, -half, half, -FloorDepth, Cream, 80);
        _pen.Offer("railing", {0, -148}, Perched, {.slide = half - 80});
        DrawFloor(_pen, -half, half, -FloorDepth, Tint(Clay, 0.3), true);
        // The back row goes first, so that the smaller things at the front edge overlap it.
        LineUp(_pen, 10 - half, half - 10, -40, {BigPlant, PottingBench, Planter, PottedTree, ParkBench}, 2);
        LineUp(_pen, 10 - half, half - 10, -3, {TeaTable, WateringCan, Basket, Bouquet, Pumpkin}, 36);
    }

    void DrawGlasshouse(double half) {
        const Outline vault = Svg("M{0},0V-230Q{0},-380 0,-390Q{1},-380 {1},-230V0Z", 14 - half, half - 14);
        _pen.Put(WeatherVane, 0, -392, 0.7);
        _pen.Fill(vault, Mix(Sky, _pen.setting.SkyAt(0.5), 0.3));
        {
            // The clip keeps baskets, vines and plants within the glass. Its block closes before
            // the vault is outlined, or the outer half of that line would be cut away.
            const auto inside = _pen.Clipped(vault);
            _pen.isIndoors = true;
            _pen.CatchLight();
            for (int rib = -2; rib <= 2; ++rib) {
                _pen.Rod(Svg("M{0},0V-230Q{0},-360 0,-392", rib * half / 3), Cream, 5, 0.6);
            }
            _pen.Rod(Svg("M{0},-230H{1}M{0},-140H{1}", -half, half), Cream, 5, 0.6);
            for (const int side : {-1, 1}) {
                DrawVine(_pen, (half - 36) * side, -290, 12);
                DrawHangingBasket(_pen, half * 0.45 * side, -350);
            }
            DrawPendant(_pen, 0, -390, 60);
            DrawFloor(_pen, -half, half, -FloorDepth, Tint(Teal, 0.2), true);
            LineUp(_pen, 20 - half, half - 20, -42, {BigPlant, PottingBench, PottedTree, BigPlant}, -6, 1.1);
            LineUp(_pen, 20 - half, half - 20, -3, {Planter, WateringCan, Basket, Cactus, Tulips}, 24);
        }
        // The flag belongs to the shared pen, so left set it would carry over into the tops and
        // storeys drawn next.
        _pen.isIndoors = false;
        _pen.Rod(vault, Cream, 10);
    }

    /// Wings that reach a storey and touch share its rooms, so the walls between rooms fall differently on each.
    void DrawStorey(int storey) {
        const double y = _ground - (storey + 1) * Storey;
        // Holds the left edge of the run of wings being joined, and is empty between runs. With
        // storeys of 4, 2 and 4, storey 1 is a single run across all three, while storey 2 is two
        // runs with a gap between.
        std::optional<double> left;
        for (auto wing = _plan.wings.begin(); wing != _plan.wings.end(); ++wing) {
            if (wing->storeys <= storey) {
                continue;
            }
            left = left.value_or(wing->left);
            if (wing + 1 == _plan.wings.end() || (wing + 1)->storeys <= storey) {
                DrawRooms(*left, wing->right, y, _frame, LivingRooms());
                DrawVine(_pen, _pen.Pick({*left + 8, wing->right - 8}), y + _pen.Between(0, 120), _pen.Roll(9, 16));
                left.reset();
            }
        }
    }

    void DrawCellars() {
        for (int depth = 0; depth < _plan.cellars; ++depth) {
            const double left = std::max(Left(), _pen.Pick({20.0, 180.0, 340.0}));
            // A cellar that starts well to the right may run almost to the page's edge, while
            // others stop short to leave earth for burrows. Either way it stays within the outer
            // walls of the house.
            const double right = std::min(Right(), left > 200 ? PageWidth - 20 : PageWidth - _pen.Pick({180.0, 340.0}));
            const double y = _ground + depth * Storey;
            DrawBurrows(_pen, {0, y + 30, left, y + Storey});
            DrawBurrows(_pen, {right, y + 30, PageWidth, y + Storey});
            DrawRooms(left, right, y + Beam, Stone, Cellars());
        }
    }

    void DrawRooms(double left, double right, double y, Colour frame, const std::vector<RoomStyle>& styles) {
        // The frame is one solid block with a beam above and below, and the rooms are painted over
        // it, so what stays visible between them forms the walls.
        _pen.Rect(left, y - Beam, right - left, Storey + Beam, frame, 3, 1.3);
        // Stops 70 short of the end because a mark of grain can be 60 long.
        for (double x = left + _pen.Between(10, 60); x < right - 70; x += _pen.Between(70, 150)) {
            _pen.Line(Svg("M{},{}h{}", x, y - _pen.Between(8, 16), _pen.Between(20, 60)), 0.5, Shade(frame, 0.3));
        }
        // Adding 0.3 lets a run gain a room once it is seven tenths of the way to the next. At 500
        // a room, 1360 gives 2.72 and so three rooms, while 1300 gives 2.6 and so two.
        const int count = std::max(1, static_cast<int>((right - left) / _pen.Between(440, 600) + 0.3));
        const std::vector<double> walls = Divide(_pen, left + Beam / 2, right - Beam / 2, count, 0.14);
        for (int room = 0; room < count; ++room) {
            DrawRoom(_pen, _pen.Deal(styles), Oblong({walls[room] + 10, y, walls[room + 1] - 10, y + RoomHeight}));
        }
    }

    // Members are initialised in the order declared here. The ground needs the plan and the
    // colours need the pen, so the order must be kept.
    ScenePen& _pen;
    HousePlan _plan;
    double _ground;
    Colour _frame;
    Colour _roof;
};

} // namespace

void DrawHouse(ScenePen& pen) {
    // Comes before the mirroring, so it is not turned round with the house.
    SendSomethingOverhead(pen);
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    HouseBuilder(pen).Draw();
}

} // namespace bake::levels
