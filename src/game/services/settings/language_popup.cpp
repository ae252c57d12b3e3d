/*
 * Builds one row per locale and lets the player move a mark among them before confirming. A tap on
 * a row only calls Mark, which records the choice in _marked and updates the mark of each row;
 * nothing is stored at that point. LanguageChangeButtonClicked stores the language, fires the
 * event and then hands over to languageChangeAction, while closing leaves the stored language as
 * it was.
 */
#include "game/services/settings/language_popup.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/services/settings/settings_events.h"

namespace lanternook {

/// One language of the list.
class LanguageButtonRow final : public Component {
public:
    void Initialize(Languages language, const Action& onPicked) {
        _language = language;
        // The enumerator's name goes into both the node name and the text key: English gives
        // languageEnglishButton and languageEnglishKey. Renaming an enumerator therefore also
        // changes the key that is looked up.
        GetNode().name = Format("language{}Button", EnumName(language));
        Service<FontManager>().SetTextFontProperties(*_languageText, language);
        _languageText->SetText(Localization::Get(Format("language{}Key", EnumName(language))));
        _button->AddListener(onPicked);
    }

    void ShowMarkIf(Languages marked) { _toggleActiveObject->SetActive(marked == _language); }

    void Describe(Fields& fields) override {
        fields("button", _button);
        fields("languageText", _languageText);
        fields("toggleActiveObject", _toggleActiveObject);
    }

private:
    Ref<ZorlaButton> _button;
    Ref<ZorlaTMPText> _languageText;
    Ref<Node> _toggleActiveObject;
    Languages _language = Languages::English;
};

const ComponentTypes<LanguagePopup, LanguageButtonRow> Types;

void LanguagePopup::Initialize() {
    for (const Languages language : Localization::Locales) {
        const Ref<LanguageButtonRow> row =
            _view.languageButtonRowPrefab.Instantiate<LanguageButtonRow>(_view.languageButtonRowParent);
        row->Initialize(language, Bind([this, language] { Mark(language); }));
        _rows.push_back(row);
    }
    // Comes after the loop because Mark reaches only the rows already in _rows. The popup thus
    // opens with the current language marked.
    Mark(Localization::Selected());
}

void LanguagePopup::Mark(Languages language) {
    _marked = language;
    for (const Ref<LanguageButtonRow>& row : _rows)
        row->ShowMarkIf(language);
}

void LanguagePopup::LanguageChangeButtonClicked() {
    // Confirming the current language counts as closing, so nothing is stored and no event is
    // fired.
    if (_marked == Localization::Selected()) {
        OnCloseButtonClicked();
        return;
    }
    const std::string newLanguage(EnumName(_marked));
    PlayerPrefsManager::SetSelectedLanguage(newLanguage);
    GlobalBus().Fire<LanguageChangedEvent>(
        {.oldLanguage = LocalizationController::GetCurrentLanguage(), .newLanguage = newLanguage});
    // Comes last, since the action that SettingsPopup passes in reloads the scene, and the new
    // language has to be stored by then.
    _properties.languageChangeAction();
}

void LanguagePopup::OnCloseButtonClicked() {
    CloseSelf();
    _properties.closeAction();
}

void LanguagePopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("LanguageChangeButtonClicked", Bind(&LanguagePopup::LanguageChangeButtonClicked));
    fields.Handle("OnCloseButtonClicked", Bind(&LanguagePopup::OnCloseButtonClicked));
}

void LanguagePopupView::Describe(Fields& fields) {
    fields("languageButtonRowPrefab", languageButtonRowPrefab);
    fields("languageButtonRowParent", languageButtonRowParent);
}

} // namespace lanternook
