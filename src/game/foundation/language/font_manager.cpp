/*
 * Turns the language names kept in the preferences into a selected locale, and gives texts the
 * font and line spacing for a language. The constructor reads the font table once and then settles
 * the language: a pending admin choice is first copied over the player's choice, which is then
 * selected. The font table is searched by `EnumName`, so its language names must be spelt exactly
 * like that.
 */
#include "game/foundation/language/font_manager.h"

#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/resources_manager.h"

namespace lanternook {
namespace {

struct FontManagerScriptableObject {
    std::vector<FontProperties> languageFontProperties;

    void Describe(JsonFields& fields) { fields("languageFontProperties", languageFontProperties); }
};

// The loop does not stop at a match, so of several matching locales the last stays selected. An
// empty or unmatched name leaves the selection alone.
void SelectLocaleNamed(std::string_view name) {
    for (const Locale locale : Localization::Locales)
        if (!name.empty() && Contains(EnumName(locale), name))
            Localization::Select(locale);
}

} // namespace

std::string LocalizationController::GetCurrentLanguage() {
    return std::string(EnumName(Localization::Selected()));
}

void FontProperties::Describe(JsonFields& fields) {
    fields("language", language);
    fields("fontAsset", fontAsset);
}

FontManager::FontManager()
    : _fonts(ResourcesManager::GetScriptableObject<FontManagerScriptableObject>("FontManagerScriptableObject")
                 .value()
                 .languageFontProperties) {
    EditCurrentLanguage();
}

void FontManager::SetSelectedLanguage() {
    SelectLocaleNamed(PlayerPrefsManager::GetSelectedLanguage());
}

void FontManager::SetAdminLanguage() {
    SelectLocaleNamed(PlayerPrefsManager::GetAdminLanguage());
}

void FontManager::EditCurrentLanguage() {
    // A language picked in admin mode is taken at the next start, once, as if the player had picked it in the settings.
    if (!PlayerPrefsManager::GetAdminLanguage().empty()) {
        SetAdminLanguage();
        // Stores the full name of the locale now selected, not the admin text, so text that
        // matched nothing keeps the language that was already selected.
        PlayerPrefsManager::SetSelectedLanguage(EnumName(Localization::Selected()));
        // Emptying it is what limits this to one time; otherwise it would overwrite the player's
        // choice at every call.
        PlayerPrefsManager::SetAdminLanguage("");
    }
    SetSelectedLanguage();
    _language = Localization::Selected();
}

void FontManager::SetTextFontProperties(Text& text, Languages language) const {
    text.font = GetLanguageFontAsset(language);
    SetFontLineSize(text, language);
}

Font FontManager::GetLanguageFontAsset(Languages language) const {
    const auto entry = std::ranges::find(_fonts, EnumName(language), &FontProperties::language);
    // The fallback needs at least one entry: `at(0)` throws on an empty table.
    return ParseEnum<Font>((entry == _fonts.end() ? _fonts.at(0) : *entry).fontAsset).value();
}

void FontManager::SetFontLineSize(Text& text, Languages language) {
    const bool isTight =
        language == Languages::Russian || language == Languages::Japanese || language == Languages::Chinese;
    text.lineSpacing = isTight ? -40 : 0;
}

std::string LocalizeWith(std::string_view key, std::string_view value) {
    return ReplaceAll(Localization::Get(key), "%@", value);
}

std::string LocalizeWith(std::string_view key, int value) {
    return LocalizeWith(key, std::to_string(value));
}

} // namespace lanternook
