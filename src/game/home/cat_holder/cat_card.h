#pragma once

#include "game/foundation/widgets/animation.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/levels/sections/section.h"

namespace lanternook {

class CanvasGroup;
class CatHolderScript;

/// The full-screen card of a cat just won, at a section's end or in the weekly event: the "CatCard" piece.
class CatCard final : public Component {
public:
    void ShowCat(const Section& section, std::string info);
    void TypeCatInfoText();
    /// Shows all of it at once.
    void OpenCatInfoText();

    void Describe(Fields& fields) override;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> background;
    Ref<Node> confetti;
    /// Its rays turn by themselves.
    Ref<Node> sunflower;
    Ref<CatHolderScript> catHolder;
    Ref<ZorlaTMPText> headerText;
    Ref<ZorlaTMPText> catInfoText;
    Ref<ZorlaTMPText> tapToClaimText;
    Ref<ZorlaButton> tapToClaimButton;
    /// Lies over the other while the card opens.
    Ref<ZorlaButton> openCatInfoTextButton;
    Ref<ZorlaButton> shareButton;
    Ref<Node> shareButtonIndicator;
    Ref<Node> shareButtonParticle;

private:
    RoutineHandle _typing;
};

/// The card can be claimed once this has ended, which is later when there is a text to read.
class CatClaimPopupOpeningAnimation final : public IAnimation {
public:
    /// `catOpeningAction` runs as it starts, and brings the cat in.
    CatClaimPopupOpeningAnimation(Ref<CatCard> card, Action catOpeningAction)
        : _card(std::move(card)), _catOpeningAction(std::move(catOpeningAction)) {}

    void Prepare() override;
    void Animate() override;

private:
    void ShowShareIndicator();
    void AllowClaim(bool allowed);

    Ref<CatCard> _card;
    Action _catOpeningAction;
};

/// Takes away everything but the cat.
class CatClaimPopupClosingAnimation final : public IAnimation {
public:
    explicit CatClaimPopupClosingAnimation(Ref<CatCard> card) : _card(std::move(card)) {}

    void Prepare() override { _card->tapToClaimButton->interactable = false; }
    void Animate() override;

private:
    Ref<CatCard> _card;
};

} // namespace lanternook
