#pragma once

#include "engine/ui/image.h"

#include <vector>

namespace lanternook {

/// One dot of a row that counts the day's spins or plays: filled while one is left, and flashing red when the player
/// asks for one more than there is.
class FortuneWheelSpinButtonIndicator final : public Component {
public:
    void SetSpinButtonActiveIndicator(bool status);
    void SpinButtonIndicatorWarningAnimation();

    /// Gives the row `count` dots of the template, and fills the last `remaining` of them, so that spent ones empty
    /// from the first on. A row of another length is destroyed and made anew. However large the count, the row is
    /// short enough to fit under its button: it then stands for the last spins or plays.
    static void SetRow(std::vector<Ref<FortuneWheelSpinButtonIndicator>>& dots, const Ref<Node>& parent,
                       const Ref<Node>& dotTemplate, int count, int remaining);

    void Describe(Fields& fields) override;

private:
    Ref<Node> _spinButtonActiveIndictor;
    Ref<Image> _spinButtonIndictorWarningImage;
    TweenHandle _sequence;
};

} // namespace lanternook
