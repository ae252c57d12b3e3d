#pragma once

#include "game/foundation/events/event_key.h"

#include <string>

namespace lanternook {

struct LanguageChangedEventParameters {
    /// The display name of the locale that is being left.
    std::string oldLanguage;
    std::string newLanguage;
};
struct LanguageChangedEvent : EventKey<LanguageChangedEventParameters> {};

} // namespace lanternook
