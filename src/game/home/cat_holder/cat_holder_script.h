#pragma once

#include "game/home/cat_holder/cat_holder_view.h"
#include "game/levels/sections/section.h"

namespace lanternook {

class CatHolderAnimation;

/// A section's cat in its round frame, with its name on a ribbon and a ring of the levels done. Its user says which
/// cat and which look; by itself it only hides the ring where there is no progress to make, and makes room for buttons.
class CatHolderScript final : public Component {
public:
    const CatHolderView& View() const { return _view; }

    // What it shows
    /// Picture, name and progress, for a player whose next level is `level`.
    void ShowSection(const Section& section, int level, RingArc arc = {});
    /// The picture with its size and its place.
    void SetCat(const Section& section);
    /// The same, but it stays where it is.
    void SetCatSprite(const Section& section);
    void SetCatName(const std::string& name);
    /// The text, the ring and its marker.
    void SetProgress(int levelsDone, int levelCount, RingArc arc = {});

    // Looks
    void SetCatProgressAndTextHolderStatus(int level);
    void SetCatProgressAndTextHolderStatus(const SectionPtr& section);
    void CloseCatProgressInfo() { ShowProgressInfo(false); }
    void CloseCatProgressText() { _view.ProgressTextHolder().Hide(); }
    void OpenCatProgress() { _view.catCircleFillImage->SetActive(true); }
    void CloseShineParticle() { _view.progressShineParticle->Hide(); }
    /// Purple for a hard level, and red for any other.
    void SetCatRibbonSprite(int level);
    void SetCatRibbonSprite(bool isNormalGame);
    /// By whether the player is playing legendary levels.
    void SetLegendaryCatHolder();
    void SetLegendaryCatHolder(const Section& section) { SetLegendary(section.isLegendary); }
    void CloseLegendaryCatHolder() { _view.catLegendaryHolder->Hide(); }
    /// Open, at once.
    void SetCatInitialState();

    // Motion
    void Open();
    void Close();
    void RibbonTextChangeAnimation();
    void CatProgressAnimation(const Section& currentSection, Action completeAction);
    /// `catSpriteChangeAction` runs while the picture is out of sight, and `catChangeAction` at the end.
    void SectionChangeAnimation(const Section& currentSection, Vec2 catPosition, std::string catHeaderString,
                                const Action& catChangeAction, const Action& catSpriteChangeAction);

    void Describe(Fields& fields) override;

    bool isCatHolderSizeForButtonLayoutEnable = true;

private:
    void OnEnable() override;
    void ShowProgressInfo(bool shown);
    void SetLegendary(bool isLegendary);
    /// Opening and closing move the same things, so one ends the other.
    void Transition(std::shared_ptr<CatHolderAnimation> animation);

    CatHolderView _view;
    std::shared_ptr<CatHolderAnimation> _transition;
};

} // namespace lanternook
