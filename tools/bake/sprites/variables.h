#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// The values that a drawing's attributes can name: `$gold` is a value, and where that is a colour `$gold-20` is its
/// 20% shade and `$gold+40` its 40% tint.
class Variables {
public:
    /// `value` may itself name variables that are already set.
    void Set(const std::string& name, std::string_view value);

    /// `text` with every variable replaced. Throws on one that is not set.
    std::string Expand(std::string_view text) const;

private:
    /// Takes the name, and a shade or tint after it, off the front of `text`.
    std::string TakeValue(std::string_view& text) const;

    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace bake
