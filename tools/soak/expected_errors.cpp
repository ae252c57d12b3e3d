#include "soak/expected_errors.h"

#include <array>
#include <vector>

namespace lanternook {
namespace {

/// An error line that the game is right to log, known by parts of its text that must all be there.
struct ExpectedLine {
    std::vector<std::string_view> parts;
    std::string_view reason;
};

/// Every error line that a soak player may meet without a fault, and why. Anything else fails the run.
const std::array<ExpectedLine, 2> Expected{{
    // The line tells whether the network is up when the answer comes, which may be after the monkey has put it back.
    {{"[AssetBundleDownloader] PRIMARY FAILED", "Error: The network cannot be reached"},
     "a level or section is downloaded while the network is cut, and is tried again later"},
    {{"[MenuController] ", " - MenuController is destroyed"},
     "a level load answers after the home screen was built again, as after a sign-in, a code or a new language"},
}};

/// The game's own entries reach the console as information, marked with their severity after an optional colour tag.
bool IsGameErrorEntry(std::string_view text) {
    if (text.starts_with("<color=")) {
        const std::size_t end = text.find('>');
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return text.starts_with("[Error][") || text.starts_with("[Exception][") || text.starts_with("[Assert][");
}

} // namespace

bool IsErrorLine(Console::Severity severity, std::string_view text) {
    return severity >= Console::Severity::Error || IsGameErrorEntry(text);
}

std::string_view WhyExpected(std::string_view line) {
    for (const ExpectedLine& expected : Expected)
        if (std::ranges::all_of(expected.parts,
                                [&](std::string_view part) { return line.find(part) != std::string_view::npos; }))
            return expected.reason;
    return {};
}

} // namespace lanternook
