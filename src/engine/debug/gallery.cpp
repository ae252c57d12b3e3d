/*
 * A scene component that fills a grid with numbered cells, scales a picture by a two-finger pinch
 * and counts taps. Describe ties the scene's names to the fields and to Celebrate, so OnCreate and
 * the other methods rely on those references being set.
 */
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/text.h"
#include "engine/world/particles.h"

namespace lanternook {

/// Brings the scene "Gallery" to life, where every widget and text style can be looked at and tried.
class Gallery : public Component {
public:
    void Describe(Fields& fields) override {
        fields("grid", _grid);
        fields("picture", _picture);
        fields("zoomLabel", _zoomLabel);
        fields("tapLabel", _tapLabel);
        fields("ring", _ring);
        fields("confetti", _confetti);
        fields.Handle("Celebrate", Bind(&Gallery::Celebrate));
    }

private:
    static constexpr int CellCount = 1000;
    static constexpr int TapsRoundTheRing = 8;
    static constexpr float PinchSensitivity = 0.1f;

    static void FillCell(Node& cell, int index) {
        // Cells count from 0 and labels from 1, so the last of the 1000 cells shows 1000.
        cell.Find("number")->GetComponent<Text>().SetText(std::to_string(index + 1));
    }

    void OnCreate() override {
        _grid->Initialize({[] { return CellCount; }, &FillCell});
    }

    void OnUpdate() override {
        const auto touches = Input::Touches();
        if (touches.size() != 2 || Input::IsOverInterface(0) || Input::IsOverInterface(1))
            return;
        const Vec2 gap = touches[1].position - touches[0].position;
        // Taking each finger's delta off its position gives the gap of the frame before. Fingers
        // at 100 and 300 that moved by -10 and +10 are 200 apart now and were 180 apart, so the
        // spread is 20.
        const float spread = gap.Length() - (gap - touches[1].delta + touches[0].delta).Length();
        _picture->SetScale(std::clamp(_picture->Scale().x + spread * PinchSensitivity * Time::Delta(), 0.3f, 2.f));
        _zoomLabel->SetText(Format("zoom {:.2f}", _picture->Scale().x));
    }

    void Celebrate() {
        _tapLabel->SetText(Format("Taps: {}", ++_taps));
        // Shifting by one before and after the remainder makes the eighth tap fill the ring
        // instead of emptying it: tap 8 gives (7 % 8 + 1) / 8 = 1, tap 9 gives 1/8.
        _ring->FillTo(float((_taps - 1) % TapsRoundTheRing + 1) / TapsRoundTheRing, 0.3f);
        _confetti->Play();
    }

    Ref<RecyclingGrid> _grid;
    Ref<Node> _picture;
    Ref<Text> _zoomLabel;
    Ref<Text> _tapLabel;
    Ref<Image> _ring;
    Ref<ParticleSystem> _confetti;
    int _taps = 0;
};

namespace {

const ComponentTypes<Gallery> Types;

} // namespace
} // namespace lanternook
