/*
 * Builds the parameter sets for level results and splits texts that are too long for one value.
 * Cut does the splitting for both public helpers, which differ only in how they name the pieces:
 * DivideParameter counts them, and AddOption uses the position where each starts. The two result
 * builders fill in the fixed values first and then add the lists that can grow long through
 * DivideParameter.
 */
#include "game/services/analytics/log_parameters.h"

#include "game/daily/daily_game/daily_level_statistics.h"
#include "game/foundation/util/list_extensions.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

constexpr int LongestValue = 90;

// One part of a cut text, with the place it came from.
struct Piece {
    /// In UTF-16 units from the start of the whole text.
    int offset = 0;
    std::string text;
};

// Walks through the text one character at a time and opens a new piece when the next character
// would not fit. An empty text gives no pieces.
std::vector<Piece> Cut(std::string_view text) {
    std::vector<Piece> pieces;
    for (int offset = 0; !text.empty();) {
        const std::string_view character = FirstCharacters(text, 1);
        // A character of four bytes in UTF-8 takes two UTF-16 units, any shorter one takes one.
        const int units = character.size() == 4 ? 2 : 1;
        // With 89 plain letters and then an emoji, 89 + 2 is more than 90, so the emoji starts a
        // second piece at offset 89 and is not torn apart. The test for no pieces has to come
        // first, since back() needs one.
        if (pieces.empty() || offset + units > pieces.back().offset + LongestValue)
            pieces.push_back({offset, ""});
        pieces.back().text += character;
        offset += units;
        text.remove_prefix(character.size());
    }
    return pieces;
}

// The key "revive" is present only if there was a revive, so its absence means none.
void AddRevivesAndFinds(LogParameters& parameters, int reviveCount, const std::vector<FindRecord>& finds) {
    if (reviveCount > 0)
        parameters["revive"] = ToText(reviveCount);
    DivideParameter(parameters, ListExtensions::Display(finds, "|"), "cats_");
}

} // namespace

// A text of 200 plain letters under "cats_" gives cats_1 and cats_2 with 90 each and cats_3 with
// 20. Even a short text gets the number 1.
void DivideParameter(LogParameters& parameters, std::string_view text, std::string_view prefix) {
    int number = 0;
    for (const Piece& piece : Cut(text))
        parameters[Format("{}{}", prefix, ++number)] = piece.text;
}

void AddOption(LogParameters& parameters, std::string_view key, std::string_view value) {
    const std::vector<Piece> pieces = Cut(value);
    // An empty value has no pieces and also ends here, so its key is still added with an empty
    // text.
    if (pieces.size() <= 1) {
        parameters[key] = value;
        return;
    }
    for (const Piece& piece : pieces)
        parameters[Format("{}{}", key, piece.offset + 1)] = piece.text;
}

LogParameters LevelResultParameters(int level, int levelId, bool isWon, const LevelStatistics& statistics) {
    LogParameters parameters{{"level", ToText(level)},
                             {"levelId", ToText(levelId)},
                             {"status", isWon ? "1" : "0"},
                             {"wrongMove", ListExtensions::Display(statistics.wrongMoveTimeInSecondsListv2, "|")},
                             {"hints", ListExtensions::Display(statistics.hintTimeInSecondsListv2)},
                             {"duration", ToText(statistics.gameTimeInSeconds)},
                             {"isLegendary", ToText(SectionManager::IsInLegendarySection())}};
    AddRevivesAndFinds(parameters, statistics.reviveCount, statistics.foundCatTimeInSecondsListv2);
    DivideParameter(parameters, ListExtensions::Display(statistics.zoomTimeInSecondsList, "|"), "zoom_");
    return parameters;
}

LogParameters DailyLevelResultParameters(int level, std::optional<FailType> failType,
                                         const DailyLevelStatistics& statistics) {
    LogParameters parameters{{"level", ToText(level)},
                             {"status", failType ? "0" : "1"},
                             {"wrongMove", ListExtensions::Display(statistics.wrongMoveTimeInSecondsList)},
                             {"hints", ListExtensions::Display(statistics.hintTimeInSecondsList)},
                             {"duration", ToText(statistics.GameTimeInSeconds())}};
    // The fail type is added only for a lost level, matching the status "0" above.
    if (failType)
        parameters["failType"] = ToText(*failType);
    AddRevivesAndFinds(parameters, statistics.reviveCount, statistics.foundCatTimeInSecondsList);
    return parameters;
}

} // namespace lanternook
