/*
 * Finds one code in the operator's text file and reads the settings after it on its line. The
 * first line whose first word matches decides, and the settings of other lines are never looked
 * at, so a mistake there does not disturb this code.
 */
#include "server/redeem_codes.h"

#include "server/served_file.h"

#include <limits>
#include <sstream>

namespace lanternook {
namespace {

/// Some tens of thousands of codes.
constexpr std::uintmax_t LargestCodesFile = 1 << 20;

// Expects `words` to stand just past the code. "Hint=3 Uses=100" grants three hints, a hundred
// times; without Uses the limit is the largest int, and a repeated name keeps its last amount.
RedeemCode ReadSettings(std::istream& words, const std::string& code) {
    RedeemCode result{
        .grants = {{"Level", 0}, {"LegendaryLevel", 0}, {"EndlessLevel", 0}, {"Hint", 0}, {"Rocket", 0}, {"NoAd", 0}},
        .uses = std::numeric_limits<int>::max()};
    for (std::string name; std::getline(words >> std::ws, name, '=');) {
        int amount = 0;
        if (!(words >> amount) || amount < 0 || (name != "Uses" && !result.grants.contains(name)))
            throw std::runtime_error("The line of the code " + code + " is malformed");
        (name == "Uses" ? result.uses : result.grants[name]) = amount;
    }
    return result;
}

} // namespace

std::optional<RedeemCode> FindRedeemCode(const std::filesystem::path& file, const std::string& code) {
    std::istringstream lines(ReadServedFile(file, LargestCodesFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        if (std::string first; words >> first && first == code)
            return ReadSettings(words, code);
    }
    return std::nullopt;
}

} // namespace lanternook
