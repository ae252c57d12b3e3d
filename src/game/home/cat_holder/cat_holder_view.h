#pragma once

#include "engine/core/math.h"
#include "engine/tween/easing.h"
#include "engine/ui/image.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {

/// The stretch of the ring that shows progress, in turns from its lowest point.
struct RingArc {
    /// Nothing at all shows before the first level is done.
    float FillFor(int levelsDone, int levelCount) const;

    float start = 0.125f;
    float length = 0.75f;
};

/// The parts of the "CatHolder" piece, which its script and its animations share.
struct CatHolderView {
    static constexpr Vec2 RibbonCollapsedSize{0, 235};
    static constexpr Vec2 RibbonExpandedSize{953, 235};
    static constexpr Vec2 ProgressCollapsedSize{0, 120};
    static constexpr Vec2 ProgressExpandedSize{228, 120};
    static constexpr Color ProgressBlue = Color::Hex(0x6e97ff);
    static constexpr Color ProgressGold = Color::Hex(0xffd900);

    Node& Cat() const { return catImage->GetNode(); }
    Node& Ribbon() const { return catRibbonImage->GetNode(); }
    Node& ProgressTextHolder() const { return catProgressTextBgImage->GetNode(); }

    /// The state at either end of the opening.
    void SetOpen(bool open) const;
    void SetProgressText(int levelsDone, int levelCount) const;
    /// Turns the marker to where the ring's fill ends.
    void AlignEdgeMarker() const;

    void Describe(Fields& fields);

    Ref<Node> catLegendaryHolder;
    Ref<Node> catBackgroundTransform;
    Ref<Image> catImage;
    Easing catImageAnimationCurve;

    Ref<Image> catCircleFillImage;
    Ref<Node> catCircleFillHandlerEdgeImage;

    Ref<Image> catRibbonImage;
    Sprite catRibbonSprite;
    Sprite hardLevelCatRibbonSprite;
    Ref<ZorlaTMPText> catRibbonText;

    Ref<Image> catProgressTextBgImage;
    Ref<ZorlaTMPText> catProgressText;
    Ref<Node> progressShineParticle;
    Ref<Image> progressShineImage;
};

} // namespace lanternook
