#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lanternook {

/// Codes laid on the positions 1, 2, 3, ... by a text such as "2-e,e,h:3|e,t": groups joined by "|", each a list that
/// is repeated as often as its count says, or once if it has none. The code "e" leaves its position empty.
struct LevelSchedule {
    LevelSchedule() = default;
    /// Stops at a group whose count is no number, or is absurdly large.
    explicit LevelSchedule(std::string_view text);

    /// The first position strictly between the two.
    std::optional<int> FirstBetween(int after, int before) const;

    /// In lower case.
    std::map<int, std::string> codes;
    /// False when it stopped early.
    bool isWhole = true;
};

/// The schedule that one remote text holds, parsed again whenever that text has changed.
class RemoteSchedule {
public:
    const LevelSchedule& Read(std::string_view member, const std::string& text);

private:
    std::string _text = "e";
    LevelSchedule _schedule;
};

} // namespace lanternook
