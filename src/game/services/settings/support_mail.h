#pragma once

#include <string>

namespace lanternook {

/// A "mailto:" address for support. Under room for the player's own words, its body gives their progress and device.
/// `userId` is empty for a player who is not signed in.
std::string SupportMailAddress(const std::string& userId);

} // namespace lanternook
