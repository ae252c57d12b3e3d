/*
 * Turns level counts into a ring fill, a text and a marker angle, and sets the open or closed
 * state in one step. It stores no counts: the marker is placed from the fill the ring has at that
 * moment, so the fill must be set first.
 */
#include "game/home/cat_holder/cat_holder_view.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"

namespace lanternook {

// Three of ten levels give 0.125 + 0.75 * 3 / 10 = 0.35, and all ten give 0.875. A level count of
// 0 or less returns 0 and so never divides. Nothing clamps the result: more levels done than the
// section has would run past the arc.
float RingArc::FillFor(int levelsDone, int levelCount) const {
    if (levelsDone == 0 || levelCount <= 0)
        return 0;
    return start + length * static_cast<float>(levelsDone) / static_cast<float>(levelCount);
}

void CatHolderView::SetOpen(bool open) const {
    const float shown = open ? 1 : 0;
    catBackgroundTransform->SetScale(shown);
    Cat().SetScale(shown);
    Ribbon().SetSizeDelta(open ? RibbonExpandedSize : RibbonCollapsedSize);
    catRibbonText->SetAlpha(shown);
    ProgressTextHolder().SetSizeDelta(open ? ProgressExpandedSize : ProgressCollapsedSize);
    catProgressText->SetAlpha(shown);
}

void CatHolderView::SetProgressText(int levelsDone, int levelCount) const {
    catProgressText->SetText(Format("{}/{}", levelsDone, levelCount));
}

// A fill of 0.35 turns the marker by -126 degrees.
void CatHolderView::AlignEdgeMarker() const {
    catCircleFillHandlerEdgeImage->SetRotation(-360 * catCircleFillImage->GetFill());
}

void CatHolderView::Describe(Fields& fields) {
    fields("catLegendaryHolder", catLegendaryHolder);
    fields("catBackgroundTransform", catBackgroundTransform);
    fields("catImage", catImage);
    fields("catImageAnimationCurve", catImageAnimationCurve);
    fields("catCircleFillImage", catCircleFillImage);
    fields("catCircleFillHandlerEdgeImage", catCircleFillHandlerEdgeImage);
    fields("catRibbonImage", catRibbonImage);
    fields("catRibbonSprite", catRibbonSprite);
    fields("hardLevelCatRibbonSprite", hardLevelCatRibbonSprite);
    fields("catRibbonText", catRibbonText);
    fields("catProgressTextBgImage", catProgressTextBgImage);
    fields("catProgressText", catProgressText);
    fields("progressShineParticle", progressShineParticle);
    fields("progressShineImage", progressShineImage);
}

} // namespace lanternook
