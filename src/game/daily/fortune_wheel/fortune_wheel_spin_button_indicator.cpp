#include "game/daily/fortune_wheel/fortune_wheel_spin_button_indicator.h"

#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<FortuneWheelSpinButtonIndicator> Types;

constexpr float FlashStep = 0.1f;
/// As many as fit under the button. A day of more spins shows its last ones.
constexpr int MostDots = 10;

} // namespace

void FortuneWheelSpinButtonIndicator::SetSpinButtonActiveIndicator(bool status) {
    _spinButtonIndictorWarningImage->SetAlpha(0);
    _spinButtonActiveIndictor->SetActive(status);
}

void FortuneWheelSpinButtonIndicator::SpinButtonIndicatorWarningAnimation() {
    _sequence.Kill();
    Image& warning = *_spinButtonIndictorWarningImage;
    warning.SetAlpha(0);
    _sequence = Sequence(GetNode())
                    .Append(warning.FadeTo(1, FlashStep))
                    .Append(warning.FadeTo(0, FlashStep))
                    .Append(warning.FadeTo(1, FlashStep))
                    .Append(warning.FadeTo(0, FlashStep));
}

void FortuneWheelSpinButtonIndicator::SetRow(std::vector<Ref<FortuneWheelSpinButtonIndicator>>& dots,
                                             const Ref<Node>& parent, const Ref<Node>& dotTemplate, int count,
                                             int remaining) {
    count = std::clamp(count, 0, MostDots);
    remaining = std::min(remaining, count);
    if (std::cmp_not_equal(dots.size(), count)) {
        for (const Ref<FortuneWheelSpinButtonIndicator>& dot : dots)
            if (dot)
                dot->GetNode().Destroy();
        dots.clear();
        for (int made = 0; made < count; ++made) {
            Node& dot = dotTemplate->Clone(parent);
            dot.SetActive(true);
            dots.emplace_back(dot.GetComponent<FortuneWheelSpinButtonIndicator>());
        }
    }
    for (int index = 0; index < count; ++index)
        dots[static_cast<std::size_t>(index)]->SetSpinButtonActiveIndicator(remaining >= count - index);
}

void FortuneWheelSpinButtonIndicator::Describe(Fields& fields) {
    fields("activeDot", _spinButtonActiveIndictor);
    fields("warningImage", _spinButtonIndictorWarningImage);
}

} // namespace lanternook
