/*
 * Turns path notation into a list of steps and does the geometry on that list. NotationReader
 * consumes the text from the front and calls the same building methods that other code can use.
 * Quadratic bends and arcs are converted to cubic curves on the way in, so the remaining methods
 * meet just four verbs. Each step stores its end point, which is where the next one begins.
 */
#include "bake/draw/outline.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace bake {
namespace {

/// Reads the commands M, L, H, V, C, Q, T, A and Z, in their absolute and relative forms.
class NotationReader {
public:
    NotationReader(std::string_view notation, Outline& path) : _notation(notation), _rest(notation), _path(path) {}

    void ReadAll() {
        char command = 0;
        while (SkipSeparators()) {
            // A command letter may be left out when it repeats. Further pairs after a move are
            // lines, so "M0,0 5,5" draws a line to 5,5. Numbers straight after Z mean nothing and
            // are refused, as are numbers before any command.
            if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
                command = _rest.front();
                _rest.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                Fail();
            }
            Read(command);
        }
    }

private:
    void Read(char command) {
        const Point from = _path.End();
        // Fixed once for the whole command, so all the points of a relative curve are measured
        // from where that curve starts.
        _base = std::islower(command) ? from : Point{};
        switch (std::toupper(command)) {
        case 'M': _path.MoveTo(Place()); break;
        case 'L': _path.LineTo(Place()); break;
        case 'H': _path.LineTo({_base.x + Number(), from.y}); break;
        case 'V': _path.LineTo({from.x, _base.y + Number()}); break;
        case 'C': ReadCurve(); break;
        case 'Q': BendRound(Place()); break;
        case 'T': BendRound(from * 2 - _lastControl); break;
        case 'A': ReadArc(); break;
        case 'Z': _path.Close(); break;
        default: Fail();
        }
    }

    void ReadCurve() {
        const Point first = Place();
        const Point second = Place();
        _path.CurveTo(first, second, Place());
    }

    void BendRound(Point control) {
        _lastControl = control;
        _path.BendTo(control, Place());
    }

    void ReadArc() {
        const Point radii{Number(), Number()};
        // The third number is the ellipse's rotation. ArcTo handles upright ellipses only, so
        // anything but 0 is refused.
        if (Number() != 0) {
            Fail();
        }
        const bool large = Number() != 0;
        const bool clockwise = Number() != 0;
        _path.ArcTo(radii, large, clockwise, Place());
    }

    // Braces guarantee that the two numbers are read from left to right, which the arguments of an
    // ordinary call would not.
    Point Place() { return _base + Point{Number(), Number()}; }

    double Number() {
        SkipSeparators();
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5 without a separator.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc{}) {
            Fail();
        }
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    bool SkipSeparators() {
        // When only separators are left the search returns npos, and the minimum turns that into
        // the whole remaining length.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(", \n"), _rest.size()));
        return !_rest.empty();
    }

    [[noreturn]] void Fail() const {
        throw std::invalid_argument(fmt::format("cannot read the path \"{}\" at \"{}\"", _notation, _rest));
    }

    std::string_view _notation;
    std::string_view _rest;
    Outline& _path;
    Point _base;
    Point _lastControl;
};

} // namespace

Outline::Outline(const char* notation) {
    NotationReader(notation, *this).ReadAll();
}

Outline& Outline::MoveTo(Point to) {
    _start = to;
    _steps.push_back({Verb::Move, to, to, to});
    return *this;
}

Outline& Outline::LineTo(Point to) {
    if (_steps.empty()) {
        return MoveTo(to);
    }
    _steps.push_back({Verb::Line, to, to, to});
    return *this;
}

Outline& Outline::CurveTo(Point firstControl, Point secondControl, Point to) {
    _steps.push_back({Verb::Curve, to, firstControl, secondControl});
    return *this;
}

Outline& Outline::BendTo(Point control, Point to) {
    // A quadratic curve is exactly a cubic whose controls lie two thirds of the way from each end
    // to the single control. With ends 0 and 6 and control 3, they are 2 and 4.
    return CurveTo(Lerp(End(), control, 2.0 / 3), Lerp(to, control, 2.0 / 3), to);
}

Outline& Outline::ArcTo(Point radii, bool large, bool clockwise, Point to) {
    const Point from = End();
    // With no radius or no distance to cover there is no ellipse to fit, and the divisions below
    // would fail.
    if (radii.x <= 0 || radii.y <= 0 || Distance(from, to) == 0) {
        return LineTo(to);
    }
    // Squashed by its radii the ellipse is a unit circle. Radii too small to span the chord grow until they do.
    Point halfChord{(to.x - from.x) / radii.x / 2, (to.y - from.y) / radii.y / 2};
    // For radii of 5 and ends 20 apart, half the chord is 2 units long, so the radii double to 10
    // and the arc becomes a half circle.
    const double growth = std::max(1.0, Distance({}, halfChord));
    halfChord = halfChord * (1 / growth);
    // Rounding could push the length just past 1 and make the square root below that of a negative
    // number.
    const double half = std::min(1.0, Distance({}, halfChord));
    // Two unit circles pass through both ends, one on each side of the chord. The square root is
    // the distance from the chord's middle to the centre, and the sign picks the circle that suits
    // both flags.
    const double offset = std::sqrt(1 - half * half) / half * (large == clockwise ? -1 : 1);
    const Point centre{-halfChord.y * offset, halfChord.x * offset};
    const Transform unsquash{{radii.x * growth, 0}, {0, radii.y * growth}, Lerp(from, to, 0.5)};

    const double shortSweep = 2 * std::asin(half);
    const double sweep = (large ? 2 * Pi - shortSweep : shortSweep) * (clockwise ? 1 : -1);
    // One cubic follows a circle closely for up to a quarter turn, so a half circle takes two.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (Pi / 2))));
    const double step = sweep / pieces;
    // The handle length that fits a cubic to this angle, about 0.552 for a quarter turn. It is
    // negative when running anticlockwise, which turns the tangents round as well.
    const double handle = 4.0 / 3 * std::tan(step / 4);
    const auto onCircle = [&](double angle, double along) {
        const Point radius{std::cos(angle), std::sin(angle)};
        return unsquash(centre + radius + Point{-radius.y, radius.x} * along);
    };
    double angle = std::atan2(-halfChord.y - centre.y, -halfChord.x - centre.x);
    for (int piece = 0; piece < pieces; ++piece, angle += step) {
        CurveTo(onCircle(angle, handle), onCircle(angle + step, -handle), onCircle(angle + step, 0));
    }
    return *this;
}

Outline& Outline::Close() {
    // Storing the start as the end point makes End() return there, so a relative command after Z
    // is measured from the right place.
    _steps.push_back({Verb::Close, _start, _start, _start});
    return *this;
}

Outline& Outline::operator+=(const Outline& other) {
    _steps.insert(_steps.end(), other._steps.begin(), other._steps.end());
    _start = other._start;
    return *this;
}

Outline Outline::Transformed(const Transform& transform) const {
    Outline result = *this;
    // The start has to move too, or a later Close would return to its old place.
    result._start = transform(_start);
    for (Step& step : result._steps) {
        step = {step.verb, transform(step.to), transform(step.firstControl), transform(step.secondControl)};
    }
    return result;
}

Outline Outline::Clockwise() const {
    // Twice the signed area of the polygon through all end and control points. As y points down, a
    // positive sum means clockwise: (0,0), (1,0), (1,1) gives 1.
    double area = 0;
    Point previous = End();
    for (const Step& step : _steps) {
        for (const Point next : {step.firstControl, step.secondControl, step.to}) {
            area += previous.x * next.y - next.x * previous.y;
            previous = next;
        }
    }
    if (area >= 0) {
        return *this;
    }
    Outline reversed;
    reversed.MoveTo(End());
    // Walks back from the last step, each one ending where its predecessor did, with a curve's
    // controls swapped. Step 0 is the opening move and has nothing before it.
    for (std::size_t index = _steps.size() - 1; index > 0; --index) {
        const Step& step = _steps[index];
        if (step.verb == Verb::Curve) {
            reversed.CurveTo(step.secondControl, step.firstControl, _steps[index - 1].to);
        } else {
            reversed.LineTo(_steps[index - 1].to);
        }
    }
    return reversed.Close();
}

Box Outline::Bounds() const {
    Box bounds;
    Point from;
    for (const Step& step : _steps) {
        bounds.Include(step.to);
        if (step.verb == Verb::Curve) {
            // The control points of the curve's two halves hug it far more closely than its own.
            const Point first = Lerp(from, step.firstControl, 0.5);
            const Point middle = Lerp(step.firstControl, step.secondControl, 0.5);
            const Point last = Lerp(step.secondControl, step.to, 0.5);
            // With ends at height 0 and both controls at 4, these points reach 3, which is the
            // curve's real peak.
            for (const Point control : {first, Lerp(first, middle, 0.5), Lerp(middle, last, 0.5), last}) {
                bounds.Include(control);
            }
        }
        from = step.to;
    }
    return bounds;
}

} // namespace bake
