#include "bake/levels/level_art.h"

#include "bake/levels/hiding/casting.h"
#include "bake/levels/hiding/decoys.h"
#include "bake/levels/hiding/hiding.h"

#include <fmt/format.h>

namespace bake::levels {
namespace {

/// Paints `marks`, rubs out `inFront`, and trims the result. Its pixels line up with the picture's.
Cutting CutOut(const Drawing& marks, std::span<const Mark> inFront = {}, int detail = 1) {
    constexpr int Margin = 2;
    Box window = BoundsOf(marks).Grown(Margin);
    // Moves the corner back to a whole pixel of the picture. At 2 pixels to a page unit, a left of
    // 10.3 becomes floor(20.6) / 2 = 10. `detail` is left out, so finer cuttings start on the same
    // grid.
    window.left = std::floor(window.left * PixelsPerPage) / PixelsPerPage;
    window.top = std::floor(window.top * PixelsPerPage) / PixelsPerPage;
    const double zoom = PixelsPerPage * detail;
    Canvas canvas(window, zoom);
    canvas.Paint(marks);
    canvas.Erase(inFront);

    const PixelRect visible = canvas.Pixels().VisibleBounds();
    // Here Margin counts pixels of the canvas, while in `window` it counts page units. Dividing by
    // `zoom` below turns the crop back into page units.
    const PixelRect kept{visible.x - Margin, visible.y - Margin, visible.width + 2 * Margin,
                         visible.height + 2 * Margin};
    return {canvas.Pixels().Cropped(kept),
            Box::Sized(window.left + kept.x / zoom, window.top + kept.y / zoom, kept.width / zoom, kept.height / zoom)};
}

/// A scene's marks once its slots are settled: stand-ins give way to cats and to decoys.
class SettledScene {
public:
    explicit SettledScene(const Drawing& marks) : _marks(marks) {}

    void Vacate(const Slot& slot) {
        // The marks stay in the list with empty bounds. Erasing them would shift the indices that
        // other slots hold.
        for (std::size_t mark = slot.depth; mark < slot.firstInFront; ++mark) {
            _marks[mark].bounds = {};
        }
    }

    void Fill(const Slot& slot, Drawing decoy) {
        Vacate(slot);
        _decoys.emplace(slot.depth, std::move(decoy));
    }

    std::span<const Mark> InFrontOf(const Slot& slot) const { return std::span(_marks).subspan(slot.firstInFront); }

    Image Paint() const {
        Canvas canvas(Page, PixelsPerPage);
        std::size_t painted = 0;
        // The multimap yields depths in ascending order, so `depth - painted` cannot wrap below
        // zero. Decoys at 10 and 25 give marks 0 to 9, a decoy, marks 10 to 24, a decoy, then the
        // rest. Equal depths are painted in the order they were added.
        for (const auto& [depth, decoy] : _decoys) {
            canvas.Paint(std::span(_marks).subspan(painted, depth - painted));
            canvas.Paint(decoy);
            painted = depth;
        }
        canvas.Paint(std::span(_marks).subspan(painted));
        return std::move(canvas).TakePixels();
    }

private:
    Drawing _marks;
    std::multimap<std::size_t, Drawing> _decoys;
};

Cutting CutOutWhole(const Placement& placement, const CatLook& look) {
    Pen pen(InkWidth * 0.8);
    const auto placed = pen.Transformed(placement.toPage);
    DrawCat(pen, look);
    return CutOut(pen.Marks(), {}, WholeCatDetail);
}

std::string NameOf(const MovingPart& part) {
    // A part "cloud" that yoyos for 30 seconds to a world x of 12.4 becomes "cloud+H+12+30+yoyo+".
    return fmt::format("{}+H+{}+{}+{}+", part.name, std::lround(ToWorld({part.toX, 0}).x), part.seconds,
                       part.loop == MovingPart::Loop::Yoyo ? "yoyo" : "restart");
}

} // namespace

LevelArt DrawLevel(const LevelPlan& plan) {
    ScenePen scene(plan.seed, plan.setting, plan.variant);
    plan.kind->draw(scene);
    // Hiding, decoys and casting draw from these dice in turn, so a change in the order of those
    // calls changes the level that a plan gives.
    Dice dice(plan.seed + 1);
    const Hiding hiding = Hide(scene, plan, dice);

    LevelArt art;
    SettledScene settled(scene.Marks());
    for (const Placement& cat : hiding.cats) {
        settled.Vacate(*cat.slot);
    }
    for (const Placement& place : hiding.decoys) {
        Drawing decoy = scene.Lit(DrawDecoy(place, dice));
        // The bounds must be read before the decoy is moved away in the next line.
        art.obstacles.push_back(BoundsOf(decoy));
        settled.Fill(*place.slot, std::move(decoy));
    }
    art.picture = settled.Paint();

    const std::vector<CatLook> looks = Cast(hiding.cats, art.picture, plan, dice);
    for (std::size_t id = 0; id < looks.size(); ++id) {
        const Placement& cat = hiding.cats[id];
        art.cats.push_back(
            {CutOut(scene.Lit(DrawPlaced(cat, looks[id])), settled.InFrontOf(*cat.slot)), CutOutWhole(cat, looks[id])});
    }
    for (const MovingPart& part : scene.MovingParts()) {
        art.parts.push_back({CutOut(part.marks), NameOf(part)});
    }
    return art;
}

} // namespace bake::levels
