/*
 * Fits props into a given length. Stock is first dealt into a surplus, Pack then keeps what fits
 * and spaces it evenly, and the callers draw the result on a shelf or along the ground.
 */
#include "bake/levels/layout/rows.h"

namespace bake::levels {
namespace {

/// Enough shuffled copies of `stock` to fill `length`.
Props DealFrom(Dice& dice, const Props& stock, double length) {
    Props dealt;
    // Deals whole shuffled rounds until there is half as much again as needed, so that Pack can
    // pass over what is too wide and still fill the row. Empty stock gives an empty row instead of
    // an endless loop.
    for (double total = 0; total < length * 1.5 && !stock.empty();) {
        for (const Prop& prop : dice.Shuffled(stock)) {
            dealt.push_back(prop);
            total += prop.width;
        }
    }
    return dealt;
}

bool HasTwinsSideBySide(const Props& props) {
    return std::ranges::adjacent_find(props, {}, &Prop::draw) != props.end();
}

} // namespace

std::vector<Placed> Pack(ScenePen& pen, double left, double right, const Props& wanted, double gap) {
    Props taken;
    double room = right - left;
    for (const Prop& prop : wanted) {
        if (prop.width + gap <= room) {
            taken.push_back(prop);
            room -= prop.width + gap;
        }
    }
    taken = pen.Shuffled(taken);
    for (int retry = 0; retry < 8 && HasTwinsSideBySide(taken); ++retry) {
        taken = pen.Shuffled(taken);
    }

    // Shares the spare room equally, ends included. Widths of 100, 80 and 60 in a length of 300
    // with a gap of 4 leave 48, so the spacing is 16 and both margins are 14.
    const double spacing = room / static_cast<double>(taken.size() + 1) + gap;
    std::vector<Placed> row;
    double x = left + spacing - gap / 2;
    for (const Prop& prop : taken) {
        row.push_back({prop, x + prop.width / 2});
        x += prop.width + spacing;
    }
    return row;
}

void Shelve(ScenePen& pen, double left, double right, double y, const Props& stock, double headroom) {
    constexpr double CatHalfWidth = 36;
    constexpr double RoomToLie = 56;
    constexpr double RoomToSit = 72;
    Props fitting = stock;
    std::erase_if(fitting, [&](const Prop& prop) { return prop.height > headroom; });
    const bool hasRoom = headroom >= RoomToLie && right - left > 2 * CatHalfWidth;
    const Poses& poses = headroom >= RoomToSit ? Seated : Tucked;
    if (hasRoom) {
        pen.Offer("behind clutter", {(left + right) / 2, y}, poses, {.slide = (right - left) / 2 - CatHalfWidth});
    }
    bool offersGap = hasRoom && pen.Chance(0.6);
    for (const auto& [prop, x] : Pack(pen, left, right, DealFrom(pen, fitting, right - left), 2)) {
        if (offersGap && x > left + CatHalfWidth && x < right - CatHalfWidth) {
            pen.Offer("shelf", {x, y}, poses, {.standIn = prop});
            offersGap = false;
        } else {
            pen.Put(prop, x, y);
        }
    }
}

void LineUp(ScenePen& pen, double left, double right, double y, const Props& stock, double gap, double scale) {
    // Packs in unscaled units and scales back on drawing: 270 at a scale of 0.9 is packed as 300.
    // The gap shrinks too.
    for (const auto& [prop, x] :
         Pack(pen, left / scale, right / scale, DealFrom(pen, stock, (right - left) / scale), gap)) {
        pen.Stand(prop, x * scale, y - pen.Between(0, 5), scale);
    }
}

std::vector<double> Divide(Dice& dice, double from, double to, int count, double unevenness) {
    std::vector<double> cuts{from};
    for (int cut = 1; cut < count; ++cut) {
        // Four pieces of 1000 with an unevenness of 0.1 put the first cut between 225 and 275.
        // Below 0.5 the cuts cannot change order.
        cuts.push_back(std::lerp(from, to, (cut + dice.Between(-unevenness, unevenness)) / count));
    }
    cuts.push_back(to);
    return cuts;
}

} // namespace bake::levels
