#pragma once

#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

struct NoConnectionPopupView {
    Ref<ZorlaButton> confirmButton;

    void Describe(Fields& fields) { fields("confirmButton", confirmButton); }
};

struct NoConnectionPopupProperties {};

/// Says that a level could not be fetched. It retries nothing and calls nobody back.
class NoConnectionPopup final : public Popup<NoConnectionPopupView, NoConnectionPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void ConfirmButtonOnClick() { CloseSelf(); }
};

} // namespace lanternook
