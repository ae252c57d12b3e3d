/*
 * Adds the confirm button's handler to what the base popup describes; pressing it closes the
 * popup.
 */
#include "game/home/level_flow/no_connection_popup.h"

namespace lanternook {

const ComponentTypes<NoConnectionPopup> Types;

void NoConnectionPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("ConfirmButtonOnClick", Bind(&NoConnectionPopup::ConfirmButtonOnClick));
}

} // namespace lanternook
