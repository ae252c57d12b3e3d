/*
 * Fills a cat's card from its section and plays its opening, during which the story is typed out.
 * Refresh sets the story or leaves it empty, and the opening animation reads that text to choose
 * between a short wait and typing, so the text has to be in place before Animate runs. A tap
 * during the typing raises the count of visible characters, which the waiting routine notices on a
 * later frame. Completion then switches the tap off.
 */
#include "game/collection_event/collection/cat_info_popup.h"

#include "game/collection_event/collection/collection_animations.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<CatInfoPopup> Types;

// Has to be no less than the longest story's length, since CompleteOnceTyped waits for the visible
// count to reach it: for 300 characters, 1000 is enough.
constexpr int WholeStory = 1000;

// Legendary wins if both flags are set. The result may be null, which Refresh replaces with the
// empty section.
SectionPtr FindSection(const CatInfoPopupProperties& cat) {
    if (cat.isLegendary)
        return SectionManager::GetLegendarySectionWithSectionId(cat.catId);
    if (cat.isEpic)
        return SectionManager::GetEpicSectionWithSectionOrder(cat.catId);
    return SectionManager::GetSectionWithSectionId(cat.catId);
}

class CatInfoPopupOpeningAnimation final : public CollectionPopupOpeningAnimation {
public:
    CatInfoPopupOpeningAnimation(const Ref<Node>& card, const CatInfoPopupView& view)
        : CollectionPopupOpeningAnimation(card), _catHolder(view.catHolder), _story(view.catInfoText) {}

    void Animate() override {
        // The last story may have been cut short, and its typing must not run on into this one.
        _typing.Stop();
        _reading.Stop();

        // No completion is attached to this fade, because the wait or the typing below reports the
        // end instead.
        FadeIn();
        _catHolder->CloseCatProgressInfo();
        _catHolder->Open();
        // With nothing to type, completion comes after half a second, by when the quarter-second
        // fade is over.
        if (_story->GetText().empty()) {
            Sequence(_view).Wait(0.5f).Then(_onComplete);
            return;
        }
        _typing = TextAnimator::TypeWriterAnimation(_story, 0.4f).Start();
        _reading = CompleteOnceTyped().Start();
    }

private:
    // Watches the text rather than the typing, so it ends alike whether the typing or a tap
    // revealed the last character. The length is measured once, at the start. Losing the text also
    // ends the wait, and completion is still reported.
    Routine CompleteOnceTyped() {
        const auto length = static_cast<int>(CountCharacters(_story->GetText()));
        while (_story && _story->maxVisibleCharacters < length)
            co_await NextFrame{};
        _onComplete();
    }

    Ref<CatHolderScript> _catHolder;
    Ref<Text> _story;
    RoutineHandle _typing;
    RoutineHandle _reading;
};

} // namespace

void CatInfoPopupView::Describe(Fields& fields) {
    fields("catHolder", catHolder);
    fields("storyPanel", storyPanel);
    fields("catInfoText", catInfoText);
    fields("openCatInfoTextButton", openCatInfoTextButton);
    fields("closeButton", closeButton);
}

void CatInfoPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("OpenCatInfoText", Bind(&CatInfoPopup::OpenCatInfoText));
    fields.Handle("CloseButtonClicked", Bind(&CatInfoPopup::CloseSelf));
}

void CatInfoPopup::Initialize() {
    _animations = {New<CatInfoPopupOpeningAnimation>(GetNode(), _view), New<CollectionPopupClosingAnimation>()};
}

void CatInfoPopup::Refresh() {
    const SectionPtr listed = FindSection(_properties);
    const SectionPtr section = listed ? listed : SectionManager::EmptySection();
    CatHolderScript& holder = *_view.catHolder;
    holder.SetLegendaryCatHolder(*section);
    holder.SetCatRibbonSprite(!_properties.isEpic);
    holder.SetCat(*section);
    holder.SetCatName(section->catHeaderString);

    // An empty text also hides the panel below and makes the opening skip the typing.
    _view.catInfoText->SetText(Remote().CatInfoTextDisabled ? "" : section->catInfoString);
    _view.storyPanel->SetActive(!_view.catInfoText->GetText().empty());
    // Undoes the switching off at the end of an earlier opening, so that this story can be hurried
    // too.
    _view.openCatInfoTextButton->SetEnabled(true);
}

// Leaves the story button out, so a tap can still hurry the story while closing is held back.
void CatInfoPopup::SetButtonsInteractable(bool interactable) {
    _view.closeButton->interactable = interactable;
}

void CatInfoPopup::OnOpeningAnimationComplete() {
    _view.openCatInfoTextButton->SetEnabled(false);
}

void CatInfoPopup::OpenCatInfoText() {
    TextAnimator::SetVisibleCharacterCount(*_view.catInfoText, WholeStory);
}

} // namespace lanternook
