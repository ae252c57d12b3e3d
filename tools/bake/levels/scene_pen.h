#pragma once

#include "bake/cats/cat.h"
#include "bake/draw/dice.h"
#include "bake/levels/frame.h"
#include "bake/levels/setting.h"

#include <optional>
#include <string>
#include <string_view>

namespace bake::levels {

class ScenePen;

/// Something that can be put in a scene. It is drawn standing on the origin, within about its width and height.
struct Prop {
    constexpr Prop(double across, double tall, void (*drawing)(ScenePen& pen))
        : width(across), height(tall), draw(drawing) {}

    double width;
    double height;
    void (*draw)(ScenePen& pen);
};

using Props = std::vector<Prop>;
using Poses = std::vector<Pose>;

inline const Poses Upright{Pose::Sit, Pose::Wave, Pose::Back, Pose::Stand, Pose::Cheer};
inline const Poses Seated{Pose::Sit, Pose::Wave, Pose::Back, Pose::Loaf, Pose::Curl};
inline const Poses Tucked{Pose::Loaf, Pose::Curl};
inline const Poses Lounging{Pose::Loaf, Pose::Curl, Pose::Belly, Pose::Stretch};
inline const Poses Roaming{Pose::Walk, Pose::Stretch, Pose::Pounce, Pose::Belly, Pose::Sit};
inline const Poses Perched{Pose::Drape, Pose::Loaf, Pose::Walk};
inline const Poses OverEdge{Pose::Peek};

/// How freely a cat may take a slot.
struct Leeway {
    double slide = 0;            ///< How far it may move either way along what it rests on.
    double sink = 0;             ///< How far it may duck down behind what is in front.
    double degrees = 0;          ///< The slope of what it rests on.
    std::optional<Prop> standIn; ///< What is there when no cat is.
};

/// A place where a cat could be, at its depth among the marks of a scene.
struct Slot {
    std::string_view name;
    Poses poses;
    Point at;
    Point slide;
    double sink;
    double degrees;
    std::shared_ptr<const ClipRegion> clip;
    std::size_t depth; ///< How many marks lie behind it. Its stand-in's come next.
    std::size_t firstInFront;
};

/// Something that travels sideways over the finished picture, for ever.
struct MovingPart {
    enum class Loop { Restart, Yoyo };

    std::string name;
    Drawing marks;
    double toX;
    int seconds;
    Loop loop;
};

/// The pen that scenes are drawn with. Besides marks it collects the places where a cat could hide, so a scene offers
/// places and never decides which are taken.
class ScenePen : public Pen, public Dice {
public:
    /// `variant` counts the pictures of one kind, so that each can be given a different plan.
    ScenePen(std::uint64_t seed, Setting when, int variant)
        : Pen(InkWidth), Dice(seed), setting(when), _variant(variant) {}

    const Setting setting;
    /// The small things that furniture drawn from now on is covered with.
    Props clutter;
    /// Whether what is drawn from now on is out of the weather.
    bool isIndoors = false;

    bool IsSnowy() const { return setting.IsWinter() && !isIndoors; }

    /// Which of `count` broad plans this picture follows. Successive pictures of a kind take them in turn.
    int Plan(int count) const { return _variant % count; }

    /// Draws a prop, facing either way at random unless told.
    void Put(const Prop& prop, double x, double y, double scale = 1, int facing = 0);
    /// Draws a prop on the ground, with its shadow and a place for a cat behind it.
    void Stand(const Prop& prop, double x, double y, double scale = 1, int facing = 0);

    /// Offers a place for a cat, in front of all drawn so far. Places of one `name` count as the same trick.
    void Offer(std::string_view name, Point at, const Poses& poses, const Leeway& leeway = {});

    /// A pool of lamplight. It falls on the last backdrop, so that it never veils what stands before that.
    void Glow(double x, double y, double radius);
    /// Makes what has been drawn so far the backdrop for glows, which are `squash` times as tall as they are wide.
    void CatchLight(double squash = 1);

    /// Adds a moving part, which starts at `from` on the page.
    void Animate(std::string name, const Prop& prop, Point from, double toX, int seconds, MovingPart::Loop loop);

    /// Casts the light of the hour over all drawn so far, sparing flames and lit windows.
    void Relight();
    /// Marks that are added to the scene later, in the same light.
    Drawing Lit(Drawing marks) const;

    Colour AnyBold() { return Pick({Clay, Gold, Teal, Blue, Plum, Leaf}); }
    Colour AnyAccent() { return Pick({Clay, Rose, Gold, Sage, Teal, Blue, Plum, Cream}); }
    Colour AnyPaint() { return Pick({Wood, Wood, Bark, Tint(Teal, 0.15), Cream, Tint(Blue, 0.15), Sage}); }
    Colour AnyBloom() { return Pick({Rose, Cream, Gold, Plum, Clay}); }
    /// A window pane seen from outside.
    Colour AnyPane() {
        return Chance(setting.IsNight() ? 0.85 : setting.hour == Hour::Noon ? 0.1 : 0.45) ? Lamplight : Sky;
    }

    /// An uneven ring of bulges: a bush, a cloud, a heap. A larger `flatness` gives shallower ones.
    Outline Puff(double x, double y, double radiusX, double radiusY, int bulges = 10, double flatness = 0.62);

    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<MovingPart>& MovingParts() const { return _movingParts; }

private:
    int _variant;
    std::vector<Slot> _slots;
    std::vector<MovingPart> _movingParts;
    std::optional<std::size_t> _lightMarks;
    double _glowSquash = 1;
    Colour _light = Hex(0xffffff);
    bool _isDrawingStandIn = false;
};

/// Leaves the page as it is or mirrors it, by chance.
inline Transform EitherWayRound(Dice& dice) {
    return dice.Chance(0.5) ? Transform{} : Transform::Placing({PageWidth, 0}, 1, 0, -1);
}

/// The place in `area` that scores best of many tried at random.
Point BestPlace(Dice& dice, const Box& area, const std::function<double(Point)>& score);

/// How far it is from `place` to the nearest of `points`.
double DistanceTo(const std::vector<Point>& points, Point place);

} // namespace bake::levels
