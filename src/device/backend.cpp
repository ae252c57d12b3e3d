/*
 * Reads a remote value's text in a stricter form: each reading parses into an optional, and
 * Require turns a missing result into a RemoteFormatError that quotes the text.
 */
#include "device/backend.h"

#include "engine/core/strings.h"

namespace lanternook {
namespace {

template <class Value>
Value Require(std::optional<Value> reading, std::string_view text, std::string_view form) {
    if (!reading)
        throw RemoteFormatError(Format("'{}' is not {}", text, form));
    return *reading;
}

std::optional<bool> ParseSwitch(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "yes" || word == "on" || word == "1")
        return true;
    if (word == "false" || word == "no" || word == "off" || word == "0")
        return false;
    // Any other word is an error, not false: " Yes " reads as true, but "2" makes AsBool throw.
    return std::nullopt;
}

} // namespace

bool RemoteValue::AsBool() const {
    return Require(ParseSwitch(text), text, "true or false");
}

std::int64_t RemoteValue::AsInt64() const {
    return Require(ParseInt64(text), text, "a whole number");
}

double RemoteValue::AsDouble() const {
    return Require(ParseDouble(text), text, "a number");
}

} // namespace lanternook
