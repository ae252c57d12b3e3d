/*
 * Builds the timelines that open, close, fill and change the cat holder, all acting on the view
 * each animation holds. Every `Animate` runs its steps through `StartTimeline`, which ends that
 * object's earlier timeline and keeps the new one for `Kill`; separate animation objects do not
 * stop each other. Where there is a `Prepare`, it sets the state the motion starts from. The
 * progress and section change timelines finish by calling `_onComplete`, while opening and closing
 * do not.
 */
#include "game/home/cat_holder/cat_holder_animations.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/sections/section_manager.h"

#include <algorithm>

namespace lanternook {

namespace {

constexpr float Beat = 0.25f;
constexpr Vec2 DisappearTargetLocalPosition{0, -800};

// True only if the player is on legendary levels now and the section before was legendary too;
// with no previous section it is false.
bool WasLegendaryWin() {
    const SectionPtr previous = SectionManager::PreviousSection();
    return PlayerPrefsManager::IsPlayingLegendary() && previous && previous->isLegendary;
}

} // namespace

// Picks the counter that fits the section. A normal section uses the normal level even while
// legendary levels are being played. In the legendary loop the legendary level is added to the
// total: with 500 levels in all and legendary level 7, the result is 507.
int LevelReachedIn(const Section& section) {
    if (!section.isLegendary)
        return PlayerPrefsManager::GetNormalLevel();
    if (PlayerPrefsManager::IsPlayingLegendaryLoop())
        return SectionManager::TotalLevel() + PlayerPrefsManager::GetLegendaryLevel();
    return PlayerPrefsManager::GetLevel();
}

// Kills first, because a timeline still running would go on writing the same scales, sizes and
// alphas as the new one.
Sequence CatHolderAnimation::StartTimeline() {
    Kill();
    Sequence timeline(_view.catBackgroundTransform);
    _timeline = timeline;
    return timeline;
}

// The steps overlap, each 0.25 s long: frame at 0.15, cat at 0.2, ribbon and count box at 0.4, and
// their texts at 0.5, so everything is open at 0.75 s.
void CatHolderOpeningAnimation::Animate() {
    StartTimeline()
        .Insert(0.15f, _view.catBackgroundTransform->ScaleTo(1, Beat).Ease(Ease::OutBack))
        .Insert(0.2f, _view.Cat().ScaleTo(1, Beat).Ease(_view.catImageAnimationCurve))
        .Insert(0.4f, _view.Ribbon().SizeTo(CatHolderView::RibbonExpandedSize, Beat).Ease(Ease::OutBack))
        .Insert(0.4f, _view.ProgressTextHolder().SizeTo(CatHolderView::ProgressExpandedSize, Beat).Ease(Ease::OutBack))
        .Insert(0.5f, _view.catRibbonText->FadeTo(1, Beat))
        .Insert(0.5f, _view.catProgressText->FadeTo(1, Beat));
}

// Not the opening played backwards: the frame and the cat shrink first and the two boxes last,
// ending at 0.6 s.
void CatHolderClosingAnimation::Animate() {
    StartTimeline()
        .Insert(0, _view.catBackgroundTransform->ScaleTo(0, Beat).Ease(Ease::InBack))
        .Insert(0.15f, _view.Cat().ScaleTo(0, Beat).Ease(Ease::InBack))
        .Insert(0.25f, _view.catRibbonText->FadeTo(0, Beat).Ease(Ease::InBack))
        .Insert(0.25f, _view.catProgressText->FadeTo(0, Beat).Ease(Ease::InBack))
        .Insert(0.35f, _view.Ribbon().SizeTo(CatHolderView::RibbonCollapsedSize, Beat).Ease(Ease::InBack))
        .Insert(0.35f,
                _view.ProgressTextHolder().SizeTo(CatHolderView::ProgressCollapsedSize, Beat).Ease(Ease::InBack));
}

// The count is taken once, here, so the stored level must be right when the object is made, not
// just when it plays. For a section starting at level 21 and a next level of 24, three levels are
// done.
CatHolderProgressAnimation::CatHolderProgressAnimation(CatHolderView view, const Section& section)
    : CatHolderAnimation(std::move(view)), _levelsDone(LevelReachedIn(section) - section.sectionStartLevel),
      _levelCount(section.totalLevelCount) {}

void CatHolderProgressAnimation::Prepare() {
    _view.progressShineParticle->Hide();
    _view.progressShineImage->SetAlpha(0);
    _view.progressShineImage->SetActive(true);
}

void CatHolderProgressAnimation::Animate() {
    const RingArc arc;
    _view.catCircleFillHandlerEdgeImage->SetActive(_levelsDone != 0);
    // Before the first level the ring's fill is 0, so it is put at the arc's start, 0.125.
    // Otherwise it would first sweep through the stretch that lies before the arc.
    if (_levelsDone == 1) {
        _view.catCircleFillImage->SetFill(arc.start);
        _view.AlignEdgeMarker();
    }

    // A section of one level sweeps the whole 0.75 turn in one go, so it gets more time.
    const float fillDuration = _levelCount == 1 ? 1.5f : 1;
    const Color restingColor = WasLegendaryWin() ? CatHolderView::ProgressGold : CatHolderView::ProgressBlue;
    Image& shine = *_view.progressShineImage;
    StartTimeline()
        .Append(shine.FadeTo(1, 0.15f))
        .Append(shine.GetNode().PunchScale(0.25f, Beat))
        .Join(_view.catProgressTextBgImage->ColorTo(CatHolderView::ProgressBlue, 0.1f))
        .Wait(0.1f)
        .Then(Playing(SoundType::CAT_PROGRESS_FILL))
        .Append(_view.catCircleFillImage->FillTo(arc.FillFor(_levelsDone, _levelCount), fillDuration)
                    .Ease(Ease::Linear)
                    .OnUpdate(Bind([this] { _view.AlignEdgeMarker(); })))
        .Then(Bind(&CatHolderProgressAnimation::ShowNewCount))
        .Append(shine.FadeTo(0, 0.15f).OnComplete(Bind([this] { _view.progressShineImage->SetActive(false); })))
        .Join(_view.catProgressTextBgImage->ColorTo(restingColor, Beat))
        .Wait(Beat)
        .Then(_onComplete);
}

// Runs once the ring has filled, so the old count stays up while it grows.
void CatHolderProgressAnimation::ShowNewCount() {
    _view.progressShineParticle->Show();
    _view.SetProgressText(_levelsDone, _levelCount);
}

CatHolderSectionChangeAnimation::CatHolderSectionChangeAnimation(CatHolderView view, NewCat newCat,
                                                                 Action catSpriteChangeAction)
    : CatHolderAnimation(std::move(view)), _newCat(std::move(newCat)),
      _catSpriteChangeAction(std::move(catSpriteChangeAction)) {}

void CatHolderSectionChangeAnimation::Prepare() {
    _view.progressShineParticle->Hide();
    _view.Cat().SetScale(1);
    _view.catCircleFillImage->SetAlpha(1);
}

// Each swap happens while its part is hidden. The cat is down at 0.25 s, when
// `_catSpriteChangeAction` runs, and rises from 0.7 s. The texts reach alpha 0 at 0.55 s, when the
// new ones are set, and fade in from 1 s. Ribbon and count box have collapsed by 0.7 s and reopen
// from 0.85 s. The whole takes 1.25 s; moving one step means checking the swap that relies on it.
void CatHolderSectionChangeAnimation::Animate() {
    Node& ribbon = _view.Ribbon();
    Node& progress = _view.ProgressTextHolder();
    StartTimeline()
        .Insert(0, _view.Cat().LocalMoveTo(DisappearTargetLocalPosition, Beat).Ease(Ease::InBack))
        .At(Beat, _catSpriteChangeAction)
        .Insert(0.15f, _view.catCircleFillImage->FadeTo(0, Beat)
                           .Ease(Ease::InSine)
                           .OnComplete(Bind(&CatHolderSectionChangeAnimation::EmptyRing)))
        .Insert(0.3f, _view.catRibbonText->FadeTo(0, Beat).Ease(Ease::Linear))
        .Insert(0.3f, _view.catProgressText->FadeTo(0, Beat).Ease(Ease::Linear))
        .At(0.55f, Bind(&CatHolderSectionChangeAnimation::ShowNewTexts))
        .Insert(0.45f, ribbon.SizeTo(CatHolderView::RibbonCollapsedSize, Beat).Ease(Ease::InBack))
        .Insert(0.45f, progress.SizeTo(CatHolderView::ProgressCollapsedSize, Beat).Ease(Ease::InBack))
        .At(0.7f, Bind([this] { _view.catCircleFillHandlerEdgeImage->Hide(); }))
        .Insert(0.7f, _view.Cat().LocalMoveTo(_newCat.position, Beat).Ease(Ease::OutBack))
        .Insert(0.85f, ribbon.SizeTo(CatHolderView::RibbonExpandedSize, Beat).Ease(Ease::OutBack))
        .Insert(0.85f, progress.SizeTo(CatHolderView::ProgressExpandedSize, Beat).Ease(Ease::OutBack))
        .Insert(1, _view.catRibbonText->FadeTo(1, Beat).Ease(Ease::Linear))
        .Insert(1, _view.catProgressText->FadeTo(1, Beat).Ease(Ease::Linear))
        .OnComplete(_onComplete);
}

// Empties the ring before making it opaque again, so the old fill cannot flash back. Left at alpha
// 0, the ring would stay unseen when the new section's levels fill it.
void CatHolderSectionChangeAnimation::EmptyRing() {
    _view.catCircleFillImage->SetFill(0);
    _view.catCircleFillImage->SetAlpha(1);
}

void CatHolderSectionChangeAnimation::ShowNewTexts() {
    _view.catRibbonText->SetText(std::string(SectionManager::CatName(_newCat.name)));
    _view.SetProgressText(0, _newCat.levelCount);
}

} // namespace lanternook
