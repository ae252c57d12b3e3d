#pragma once

#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

class CatHolderScript;

struct CatInfoPopupView {
    Ref<CatHolderScript> catHolder;
    Ref<Node> storyPanel;
    Ref<ZorlaTMPText> catInfoText;
    Ref<ZorlaButton> openCatInfoTextButton;
    Ref<ZorlaButton> closeButton;

    void Describe(Fields& fields);
};

struct CatInfoPopupProperties {
    /// A legendary section's id, and any other section's index from 0.
    int catId = 0;
    bool isLegendary = false;
    bool isEpic = false;
};

/// An owned cat's card: its portrait, its name and its story. It can be closed once the story has been typed out, which
/// a tap hurries along.
class CatInfoPopup final : public Popup<CatInfoPopupView, CatInfoPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
    void SetButtonsInteractable(bool interactable) override;
    void OnOpeningAnimationComplete() override;
    void OpenCatInfoText();
};

} // namespace lanternook
