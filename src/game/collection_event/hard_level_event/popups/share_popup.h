#pragma once

#include "engine/ui/image.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

struct SharePopupProperties {
    Sprite catSprite;
    Action shareAction;
    /// Runs as any close starts, and so before the sharing.
    Action closeAction;
};

struct SharePopupView {
    Ref<Image> catImage;
    Ref<ZorlaButton> shareButton;
    Ref<ZorlaButton> dontShowButton;
    Ref<Node> tickIconObject;

    void Describe(Fields& fields);
};

/// Asks before a cat's picture goes to the device's share sheet, until the player tells it not to ask again.
class SharePopup final : public Popup<SharePopupView, SharePopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void Close() override;
    void SetButtonsInteractable(bool interactable) override;
    void ShareButtonClicked();
    void OnDontShowToggleClicked();
};

} // namespace lanternook
