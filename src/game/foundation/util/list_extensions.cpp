/*
 * Parses each piece between commas on its own: "3,x,5" gives 3, 0, 5.
 */
#include "game/foundation/util/list_extensions.h"

namespace lanternook {

std::vector<int> ListExtensions::StringToIntArray(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ','))
        numbers.push_back(ParseInt(piece).value_or(0));
    return numbers;
}

} // namespace lanternook
