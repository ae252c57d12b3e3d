#pragma once

#include "engine/scene/prefab.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/popups/popup.h"

namespace lanternook {

class LanguageButtonRow;

struct LanguagePopupProperties {
    Action openAction;
    /// When it is left with the language unchanged.
    Action closeAction;
    /// The choice has been stored. The popup stays open, to go with the scene.
    Action languageChangeAction;
};

struct LanguagePopupView {
    void Describe(Fields& fields);

    Prefab languageButtonRowPrefab;
    Ref<Node> languageButtonRowParent;
};

/// Lists the languages, each in its own words and font. A mark that is moved and not confirmed stays where it is.
class LanguagePopup final : public Popup<LanguagePopupView, LanguagePopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void OnOpeningAnimationComplete() override { _properties.openAction(); }

    void Mark(Languages language);
    void LanguageChangeButtonClicked();
    void OnCloseButtonClicked();

    std::vector<Ref<LanguageButtonRow>> _rows;
    Languages _marked = Languages::English;
};

} // namespace lanternook
