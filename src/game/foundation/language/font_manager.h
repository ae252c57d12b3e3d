#pragma once

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/foundation/service_locator.h"

namespace lanternook {

class JsonFields;

/// A language's name, as it is stored and as section texts are keyed, is its `EnumName`.
using Languages = Locale;

struct LocalizationController {
    static std::string GetCurrentLanguage();
};

struct FontProperties {
    std::string language;
    std::string fontAsset;

    void Describe(JsonFields& fields);
};

/// Selects the player's language, and gives texts the font and line spacing that go with it. Every font has every text
/// style, so a text keeps its own.
class FontManager {
public:
    FontManager();

    /// Selects the language that the player chose, if there is one.
    static void SetSelectedLanguage();
    static void SetAdminLanguage();
    /// After the player has chosen another language. Texts on screen keep their font until it is set again.
    void EditCurrentLanguage();

    void SetTextFontProperties(Text& text) const { SetTextFontProperties(text, _language); }
    void SetTextFontPropertiesForTMPOnWorld(Text& text) const { SetTextFontProperties(text); }
    void SetDefaultTextFontProperties(Text& text) const { SetTextFontProperties(text, Languages::English); }
    void SetTextFontProperties(Text& text, Languages language) const;

    /// The first font of the table for a language that is not in it.
    Font GetLanguageFontAsset(Languages language) const;
    static void SetFontLineSize(Text& text, Languages language);

private:
    std::vector<FontProperties> _fonts;
    Languages _language = Languages::English;
};

/// The key's text with `value` in place of every "%@".
std::string LocalizeWith(std::string_view key, std::string_view value);
std::string LocalizeWith(std::string_view key, int value);

} // namespace lanternook
