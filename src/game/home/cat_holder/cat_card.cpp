/*
 * Fills the card of a won cat and animates it in and out. The opening animation sets every part to
 * its start, brings the parts in on one timeline while the info text types itself, and finally
 * hands the taps from openCatInfoTextButton to tapToClaimButton. The closing one locks the claim
 * and removes what surrounds the cat. The info text must be set before the opening runs, because
 * its timing depends on whether that text is empty.
 */
#include "game/home/cat_holder/cat_card.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/cat_holder/cat_holder_script.h"

namespace lanternook {
namespace {

const ComponentTypes<CatCard> Types;

Tween Pop(Node& node) {
    return node.ScaleTo(1, 0.25f).Ease(Ease::OutBack);
}

} // namespace

void CatCard::ShowCat(const Section& section, std::string info) {
    catHolder->SetCat(section);
    catHolder->SetCatName(section.catHeaderString);
    catInfoText->SetText(std::move(info));
}

void CatCard::TypeCatInfoText() {
    // The handle is kept so that OpenCatInfoText can cut the typing short.
    _typing = StartRoutine(TextAnimator::TypeWriterAnimation(catInfoText, 0.4f));
}

void CatCard::OpenCatInfoText() {
    _typing.Stop();
    // Stands for the whole text: a longer one would show its first 1000 characters.
    TextAnimator::SetVisibleCharacterCount(*catInfoText, 1000);
}

void CatCard::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("background", background);
    fields("confetti", confetti);
    fields("sunflower", sunflower);
    fields("catHolder", catHolder);
    fields("headerText", headerText);
    fields("catInfoText", catInfoText);
    fields("tapToClaimText", tapToClaimText);
    fields("tapToClaimButton", tapToClaimButton);
    fields("openCatInfoTextButton", openCatInfoTextButton);
    fields("shareButton", shareButton);
    fields("shareButtonIndicator", shareButtonIndicator);
    fields("shareButtonParticle", shareButtonParticle);
    fields.Handle("OpenCatInfoText", Bind(&CatCard::OpenCatInfoText));
}

// Also undoes what the closing animation leaves behind, such as texts at alpha 0 and a sunflower
// at scale 0, so a card can open again.
void CatClaimPopupOpeningAnimation::Prepare() {
    AllowClaim(false);
    _card->canvasGroup->SetAlpha(0);
    _card->background->SetAlpha(252 / 255.0f);
    _card->headerText->GetNode().SetScale(0);
    _card->sunflower->SetScale(0.25f);
    _card->headerText->SetAlpha(1);
    _card->catInfoText->SetAlpha(1);
    _card->tapToClaimText->SetAlpha(0);
    _card->shareButton->GetNode().SetScale(0);
    _card->shareButtonParticle->Hide();
    _card->confetti->Hide();
    // Comes last, so that no part is seen before it is in its start state.
    _card->SetActive(true);
}

void CatClaimPopupOpeningAnimation::Animate() {
    const bool canShare = Remote().ShareParameter;
    // Looked up before the opening action runs, so a text set by that action would come too late.
    const bool hasInfo = !_card->catInfoText->GetText().empty();
    _card->confetti->Show();
    _catOpeningAction();
    if (hasInfo)
        _card->TypeCatInfoText();

    Sequence timeline(_card);
    timeline.Append(_card->canvasGroup->FadeTo(1, 0.25f))
        .Insert(canShare ? 0.4f : 0.3f, Pop(_card->headerText->GetNode()))
        .Insert(0.4f, Pop(*_card->sunflower));
    if (canShare) {
        timeline.Insert(0.4f, Pop(_card->shareButton->GetNode()))
            .At(0.45f, _card->shareButtonParticle->Bind(&Node::Show))
            .At(0.65f, Bind(&CatClaimPopupOpeningAnimation::ShowShareIndicator));
    }
    // Insert counts from the start of the timeline, so the parts overlap. With an info text the
    // claim opens after 1.5 + 0.25 = 1.75 seconds, without one after 0.95. It opens before the
    // completion action runs.
    timeline.Insert(hasInfo ? 1.5f : 0.7f, _card->tapToClaimText->FadeTo(1, 0.25f).Ease(Ease::OutBack))
        .Then(Bind(&CatClaimPopupOpeningAnimation::AllowClaim, true))
        .Then(_onComplete);
}

// Called at 0.65 seconds, just when the share button has finished its pop (0.4 + 0.25).
void CatClaimPopupOpeningAnimation::ShowShareIndicator() {
    if (!PlayerPrefsManager::IsShareButtonIndicatorOn())
        return;
    _card->shareButtonIndicator->Show();
    _card->shareButtonIndicator->PunchScale(0.25f, 0.25f);
}

// One of the two buttons takes taps at a time. The info button lies on top, so it is disabled as
// well as locked once the claim opens.
void CatClaimPopupOpeningAnimation::AllowClaim(bool allowed) {
    _card->tapToClaimButton->interactable = allowed;
    _card->openCatInfoTextButton->interactable = !allowed;
    _card->openCatInfoTextButton->SetEnabled(!allowed);
}

// All parts leave within the same quarter second. The card stays active with the cat on it, and
// what becomes of them is left to the completion action.
void CatClaimPopupClosingAnimation::Animate() {
    _card->confetti->Hide();
    Sequence(_card)
        .Append(_card->background->FadeTo(0, 0.25f))
        .Join(_card->shareButton->GetNode().ScaleTo(0, 0.25f).Ease(Ease::InBack))
        .Join(_card->headerText->FadeTo(0, 0.25f))
        .Join(_card->catInfoText->FadeTo(0, 0.25f))
        .Join(_card->tapToClaimText->FadeTo(0, 0.25f))
        .Join(_card->sunflower->ScaleTo(0, 0.25f).Ease(Ease::InBack))
        .Then(_onComplete);
}

} // namespace lanternook
