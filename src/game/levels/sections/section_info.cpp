/*
 * Picks a section's text in the current language, and falls back to the first language listed, so
 * a missing translation still shows some text.
 */
#include "game/levels/sections/section_info.h"

#include "engine/core/strings.h"
#include "game/foundation/language/font_manager.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {

// The member pointer says which text is wanted, so all three getters share one search and one
// fallback.
std::string SectionInfo::GetLocalizedValue(std::string SectionLocalization::*field) const {
    constexpr std::string_view Tag = "Localization";
    // Without this check, front() below would be undefined on an empty list.
    if (SectionLocalizations.empty()) {
        HalvoLog::WarningLog(Format("[SectionInfo] SectionId: {} has no localizations.", sectionId), Tag);
        return "";
    }

    const std::string language = LocalizationController::GetCurrentLanguage();
    for (const SectionLocalization& texts : SectionLocalizations)
        if (texts.Language == language)
            return texts.*field;

    const SectionLocalization& first = SectionLocalizations.front();
    HalvoLog::WarningLog(Format("[SectionInfo] SectionId: {} missing language: {}. Falling back to: {}", sectionId,
                                language, first.Language),
                         Tag);
    return first.*field;
}

} // namespace lanternook
