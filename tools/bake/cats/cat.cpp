/*
 * Paints a cat from back to front, combining the pose's anatomy, the coat's fur and the costume's
 * layers. Depth comes only from the order of drawing, so DrawUnderHead has to run before
 * DrawHeadAndOver. Between them they walk two lists of body parts, and DrawParts sends each part
 * to the method for its kind. Costume layers are slotted in between, some of them in the middle of
 * a part. The entry points at the end differ in whether the body under the head is cut off at an
 * edge.
 */
#include "bake/cats/cat.h"

#include "bake/cats/coats.h"
#include "bake/cats/poses.h"

namespace bake {
namespace {

using Kind = BodyPart::Kind;

constexpr Colour PadPink = Hex(0xe8899a);
constexpr Colour BodyShadow = Faded(Umbra, 0.13);

/// Draws the layers of one cat's body in its coat and costume.
class BodyPainter {
public:
    BodyPainter(Pen& pen, const CatLook& look, const Costume& costume)
        : _pen(pen), _look(look), _costume(costume), _body(AnatomyOf(look.pose)), _fur(FurOf(look.coat)) {}

    void DrawUnderHead() {
        Wear(_costume.behind);
        DrawParts(_body.underHead);
        Wear(_costume.overBody);
    }

    void DrawHeadAndOver() {
        {
            // Kept in its own block so that the head's frame ends before the parts over the head,
            // which are placed in the body's frame.
            const auto atHead = _pen.Transformed(HeadFrame(_look));
            DrawCatHead(_pen, _look, _costume);
        }
        DrawParts(_body.overHead);
        // If a FreePaw part was drawn, DrawMass has already put the held thing beneath it. For a
        // pose without such a part it is drawn here, over the other limbs.
        if (!_hasFreePaw) {
            Hold();
        }
        Wear(_costume.inFront);
    }

private:
    void DrawParts(const std::vector<BodyPart>& parts) {
        for (const BodyPart& part : parts) {
            switch (part.kind) {
            case Kind::Tail: DrawTail(part.points); break;
            case Kind::OpenLimb: DrawOpenLimb(part.outlines.front()); break;
            case Kind::Crease: _pen.Line(part.outlines.front(), 0.55); break;
            case Kind::Pads: DrawPads(part.points); break;
            default: DrawMass(part);
            }
        }
    }

    // Silhouettes all outlines of a part together, then clips to their union so that markings run
    // across the joins and stop at the edge. A free paw first draws what is held, so that the paw
    // closes over it.
    void DrawMass(const BodyPart& part) {
        if (part.kind == Kind::FreePaw) {
            _hasFreePaw = true;
            Hold();
        }
        _pen.Silhouette(part.outlines, _fur.base);
        const Outline outline = Union(part.outlines);
        const auto inside = _pen.Clipped(outline);
        DrawMarkings();
        if (part.kind == Kind::FarLimbs) {
            _pen.Fill(outline, BodyShadow);
        }
        // Clothes go on while the clip still holds, which cuts them to the torso. The head's
        // shadow comes last so that it falls on the clothes as well as the fur.
        if (part.kind == Kind::Torso) {
            Wear(_costume.clothes);
            _pen.Fill(Oval(_body.head.x, _body.head.y + 8, 38, 29), BodyShadow);
        }
    }

    void DrawOpenLimb(const Outline& outline) {
        _pen.Fill(outline, _fur.base);
        {
            const auto inside = _pen.Clipped(outline);
            DrawMarkings();
        }
        // Stroked after the clip has ended, since inside it the outer half of the line would be
        // cut away.
        _pen.Line(outline, 0.9);
    }

    void DrawTail(const std::vector<Point>& knots) {
        const bool isPlume = _look.breed == Breed::Longhair || _look.breed == Breed::Forest;
        const double tipRadius = isPlume ? 10 : _look.breed == Breed::Oriental ? 4.5 : 6.8;
        const Outline outline = Tube(knots, 6, tipRadius);
        // Pointed and patched coats have a tail wholly in the marking colour, so nothing more is
        // drawn on it below.
        const bool isSolid = _fur.pattern == Pattern::Points || _fur.pattern == Pattern::Patches;
        _pen.Silhouette({outline}, isSolid ? _fur.marking : _fur.base);

        const auto inside = _pen.Clipped(outline);
        const std::vector<Point> spine = Spline(knots);
        if (_fur.pattern == Pattern::Bicolour) {
            _pen.Circle(spine.back().x, spine.back().y, 11, _fur.marking, 0);
        }
        if (_fur.pattern == Pattern::Tabby || _fur.pattern == Pattern::Spots) {
            // Starts 12 points in, which leaves the root bare, and stops short of the last point
            // so that `ring + 1` stays in range. A spine of 40 points gets rings at 12, 20, 28 and
            // 36; one of 14 or fewer gets none.
            for (std::size_t ring = 12; ring + 2 < spine.size(); ring += 8) {
                const Point along = spine[ring + 1] - spine[ring];
                // A right angle to the spine, scaled to length 11: along (3, 4) becomes (8.8,
                // -6.6). That is more than the widest tail radius of 10, so the rings reach both
                // edges and the clip trims them.
                const Point across = Point{along.y, -along.x} * (11 / Distance({}, along));
                _pen.Rod(Polyline({spine[ring] + across, spine[ring] - across}), _fur.marking, 5, 0);
            }
        }
    }

    void DrawPads(const std::vector<Point>& paws) {
        for (const Point paw : paws) {
            _pen.Ellipse(paw.x, paw.y + 2, 3.8, 3.1, PadPink, 0);
            for (const Point toe : {Point{-4.5, -2.5}, Point{0, -4.6}, Point{4.5, -2.5}}) {
                _pen.Circle(paw.x + toe.x, paw.y + toe.y, 1.8, PadPink, 0);
            }
        }
    }

    void DrawMarkings() {
        switch (_fur.pattern) {
        case Pattern::Plain: break;
        case Pattern::Tabby: DrawStripes(); break;
        case Pattern::Patches: DrawPatches(); break;
        case Pattern::Spots: DrawSpots(); break;
        // Falls through on purpose: a two-coloured cat has a bib and socks, a pointed one only the
        // socks.
        case Pattern::Bicolour: _pen.Fill(_body.bib, _fur.marking); [[fallthrough]];
        case Pattern::Points: DrawSocks(); break;
        }
    }

    void DrawStripes() {
        for (const auto& [root, degrees] : _body.stripes) {
            DrawStripe(_pen, root, degrees, _fur.marking);
        }
        // Painted after the stripes so that the pale chest covers any that run into it.
        _pen.Fill(_body.bib, Tint(_fur.base, 0.75));
    }

    void DrawPatches() {
        Colour colour = _fur.marking;
        for (const auto& [centre, radius] : _body.patches) {
            _pen.Ellipse(centre.x, centre.y, radius * 1.1, radius, colour, 0);
            // The first patch takes the marking colour and the ones after it the second: three
            // patches come out as marking, second, second.
            colour = _fur.secondMarking;
        }
    }

    // Borrows the places and angles of the tabby stripes, with two spots along each, 9 and 20 from
    // its root.
    void DrawSpots() {
        for (const auto& [root, degrees] : _body.stripes) {
            const auto placed = _pen.At(root, 1, degrees);
            _pen.Ellipse(0, 9, 3.2, 3.8, _fur.marking, 0);
            _pen.Ellipse(5, 20, 2.8, 3.2, _fur.marking, 0);
        }
    }

    void DrawSocks() {
        for (const Point paw : _body.socks) {
            _pen.Circle(paw.x, paw.y, 12, _fur.marking, 0);
        }
    }

    void Hold() {
        const auto atPaw = _pen.At(_body.freePaw);
        Wear(_costume.held);
    }

    void Wear(const Costume::Layer& layer) {
        if (layer) {
            layer(_pen);
        }
    }

    // Held by reference, so the pen, look and costume must outlive the painter.
    Pen& _pen;
    const CatLook& _look;
    const Costume& _costume;
    const Anatomy& _body;
    const Fur& _fur;
    // Set by DrawMass, read by DrawHeadAndOver and never reset, so a painter serves for one cat
    // only.
    bool _hasFreePaw = false;
};

} // namespace

void DrawCat(Pen& pen, const CatLook& look, const Costume& costume) {
    BodyPainter painter(pen, look, costume);
    painter.DrawUnderHead();
    painter.DrawHeadAndOver();
}

void DrawCatOverEdge(Pen& pen, const CatLook& look) {
    const Costume none;
    BodyPainter painter(pen, look, none);
    {
        // Cuts the body off below y = 0, the edge. The clip ends before the head and the parts
        // over it are drawn, so those can hang down in front of the edge.
        const auto aboveEdge = pen.Clipped(Oblong(-34, -99, 68, 99));
        painter.DrawUnderHead();
    }
    painter.DrawHeadAndOver();
}

Transform HeadFrame(const CatLook& look) {
    const Anatomy& body = AnatomyOf(look.pose);
    return Transform::Placing(body.head, 1, body.headTilt + look.tilt);
}

} // namespace bake
