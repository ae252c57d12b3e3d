/*
 * Places pieces on the ground without overlap and draws them so that nearer ones cover those
 * behind. Adding fills two lists: `_items`, which holds what to draw, and `_taken`, which holds
 * every footprint and reserved area that later pieces must avoid. Paths and clearings therefore
 * have to be reserved before the pieces that should keep off them are added. Draw comes last and
 * once, since the items stay marked as drawn.
 */
#include "bake/levels/oblique/site.h"

namespace bake::levels {
namespace {

/// Pieces further off than this cannot reach on to the page.
constexpr Box Surroundings{-240, -60, PageWidth + 240, PageHeight + 380};

// Mirroring on the page swaps u and v, so a turned piece swaps its reach too: halves of 54 and 22
// at (100, 100) give {78, 46, 122, 154}.
Box FootprintOf(const Piece& piece, Point ground, bool turned) {
    const Point half = turned ? Point{piece.half.y, piece.half.x} : piece.half;
    return {ground.x - half.x, ground.y - half.y, ground.x + half.x, ground.y + half.y};
}

// A place's page x grows with u - v, so the first test asks whether the two spans of u - v come
// within Overhang of each other. The rest asks that `far` ends before `near` begins along one axis
// and does not lie wholly beyond it along the other.
bool IsBehind(const Box& far, const Box& near) {
    constexpr double Overhang = 60;
    const bool sharesColumn = far.left - far.bottom < near.right - near.top + Overhang &&
                              near.left - near.bottom < far.right - far.top + Overhang;
    return sharesColumn && (far.right <= near.left || far.bottom <= near.top) && near.right > far.left &&
           near.bottom > far.top;
}

} // namespace

Piece::Piece(const Prop& prop, double scale) : hasShadow(false) {
    // Trees are far wider than what they stand on.
    const double reach = std::min(prop.width * scale * 0.36, 38.0);
    half = {reach, reach};
    draw = [prop, scale](ScenePen& pen) { pen.Stand(prop, 0, 0, scale); };
}

bool Site::Add(const Piece& piece, Point ground, bool turned) {
    const Box footprint = FootprintOf(piece, ground, turned);
    if (std::ranges::any_of(_taken, [&](const Box& other) { return other.Overlaps(footprint); })) {
        return false;
    }
    Force(piece, ground, turned);
    return true;
}

void Site::Force(const Piece& piece, Point ground, bool turned) {
    // Only the middle of the piece is tested. One that lies outside is dropped without a word, and
    // Add still returns true for it.
    if (Surroundings.Contains(GroundPlane(ground))) {
        _items.push_back({piece, FootprintOf(piece, ground, turned), turned});
        Reserve(_items.back().footprint);
    }
}

void Site::Scatter(const Pieces& pieces, const Box& area) {
    for (const Piece& piece : pieces) {
        // Shrinking by the larger half keeps the footprint inside `area` whether or not the piece
        // is turned.
        const Box room = area.Grown(-std::max(piece.half.x, piece.half.y));
        for (int attempt = 0; attempt < 40; ++attempt) {
            const Point ground{_pen.Between(room.left, room.right), _pen.Between(room.top, room.bottom)};
            if (Add(piece, ground, _pen.Chance(0.5))) {
                break;
            }
        }
    }
}

void Site::ReserveAlong(const std::vector<Point>& route, double radius) {
    for (const Point step : Spline(route)) {
        Reserve(Around(GroundAt(step), radius));
    }
}

void Site::Sprinkle(const Pieces& pieces, double spacing, const std::function<bool(Point)>& allows) {
    std::vector<Point> places;
    for (double y = 0; y < PageHeight + 200; y += spacing * 0.6) {
        for (double x = -spacing; x < PageWidth + spacing / 2; x += spacing) {
            places.push_back(Point{x, y} + Point{_pen.Between(0, 1), _pen.Between(0, 0.6)} * spacing);
        }
    }
    // Each piece is offered a few places before its turn passes, so that small ones do not crowd out the large.
    constexpr int Chances = 3;
    std::size_t turn = 0;
    for (const Point place : _pen.Shuffled(places)) {
        if (!allows || allows(place)) {
            const bool fits = Add(pieces[turn / Chances % pieces.size()], GroundAt(place), _pen.Chance(0.5));
            // After a fit, `turn` jumps to the next multiple of 3, so the next piece is up: 4
            // becomes 6. After a miss it goes from 4 to 5, and the same piece is tried again.
            // `pieces` must not be empty.
            turn += fits ? Chances - turn % Chances : 1;
        }
    }
}

void Site::Draw() {
    std::ranges::stable_sort(_items, {},
                             [](const Item& item) { return item.footprint.Centre().x + item.footprint.Centre().y; });
    // All the shadows go down first, so that none falls across a piece.
    for (const Item& item : _items) {
        DrawShadow(item);
    }
    _pen.CatchLight(0.55);
    for (Item& item : _items) {
        DrawWithAllBehind(item);
    }
}

void Site::DrawShadow(const Item& item) {
    if (item.piece.hasShadow) {
        Box patch = item.footprint.Grown(4);
        patch.right += 18;
        _pen.Fill(Oblong(patch, 30).Transformed(GroundPlane), Faded(Umbra, 0.14));
    }
}

void Site::DrawWithAllBehind(Item& item) {
    // The mark is set before the recursion, so pieces that each count as behind another cannot
    // recurse for ever.
    if (std::exchange(item.isDrawn, true)) {
        return;
    }
    for (Item& other : _items) {
        if (!other.isDrawn && IsBehind(other.footprint, item.footprint)) {
            DrawWithAllBehind(other);
        }
    }
    const auto placed = _pen.At(GroundPlane(item.footprint.Centre()), 1, 0, item.turned ? -1 : 1);
    item.piece.draw(_pen);
}

} // namespace bake::levels
