#pragma once

#include "engine/core/random.h"
#include "game/foundation/util/to_text.h"

namespace lanternook {

struct ListExtensions {
    static const auto& GetRandomElement(const auto& list) { return Random::Shared().Pick(list); }
    static void Shuffle(auto& list) { Random::Shared().Shuffle(list); }

    static std::string Display(const auto& list, std::string_view separator = ",") {
        std::vector<std::string> texts;
        for (const auto& item : list)
            texts.push_back(ToText(item));
        return Join(texts, separator);
    }

    /// Reads numbers joined by ",". A piece that is no number becomes 0, so the others keep their places.
    static std::vector<int> StringToIntArray(std::string_view text);
};

struct DictionaryExtensions {
    /// One line for each pair, for the log.
    static std::string Display(const auto& dictionary) {
        std::string text;
        for (const auto& [key, value] : dictionary)
            text += Format("[*]{}:{}\n", ToText(key), ToText(value));
        return text;
    }
};

} // namespace lanternook
