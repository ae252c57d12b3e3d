#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace lanternook {

struct RedeemCode {
    /// By the names of the reply's members.
    std::map<std::string, int> grants;
    /// How often it can be redeemed, by all players together.
    int uses = 0;
};

/// Reads the operator's file afresh, so an edit needs no restart. Throws `std::runtime_error` when that code's line is
/// malformed, or when the file is no plain file of a size fit for codes.
std::optional<RedeemCode> FindRedeemCode(const std::filesystem::path& file, const std::string& code);

} // namespace lanternook
