#pragma once

#include "engine/ui/image.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

class ZorlaTMPText;

/// The parts of the "ProgressFeatureButton" piece that a gain moves.
struct GainFlightView {
    /// Where the items land, at its parent's origin.
    Ref<Node> animationItemParent;
    /// One flying item, hidden.
    Ref<Image> animationBaseObject;
    Ref<Image> progressImage;
    Ref<ZorlaTMPText> gainAnimText;

    void Describe(Fields& fields);
};

struct GainFlight {
    int itemCount = 1;
    /// A picture for each item. Without them, all look like the template.
    std::vector<Sprite> sprites = {};
    /// Such as "+3". It may be empty.
    std::string text = {};
    float fillBefore = 0;
    float fillAfter = 0;

    // In seconds from the start. Each further item appears 0.1 s, and flies 0.2 s, after the one before.
    float textAppearsAt = 0;
    float firstAppearsAt = 0;
    float firstFliesAt = 0.4f;
    /// The text leaves with the first item and is gone at the last landing. Otherwise it outstays them all.
    bool isTextBrief = false;
    /// As the last item lands.
    Action onLanded = nullptr;
};

/// Items pop up beside a feature button and hop into it, one after another; then its ring fills.
class GainFlightAnimation final : public IAnimation {
public:
    GainFlightAnimation(GainFlightView view, GainFlight flight) : _view(std::move(view)), _flight(std::move(flight)) {}

    void Prepare() override;
    void Animate() override;

private:
    Image& CreateItem(int index) const;
    void InsertItem(Sequence& sequence, int index) const;

    GainFlightView _view;
    GainFlight _flight;
};

} // namespace lanternook
