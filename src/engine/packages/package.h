#pragma once

#include "engine/render/sprite.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lanternook {

/// One element of a package's template. It is only data, and nothing in it is trusted: each reader throws
/// `ContentError` for a value of the wrong form, and for a missing one that has no fallback.
struct PackageElement {
    std::string Text(const std::string& name, const std::optional<std::string>& fallback = {}) const;
    /// Finite, and small enough to calculate with.
    float Number(const std::string& name, std::optional<float> fallback = {}) const;
    /// Written "x,y".
    Vec2 Point(const std::string& name, std::optional<Vec2> fallback = {}) const;
    /// Written "true" or "false"; false when missing.
    bool Flag(const std::string& name) const;

    [[noreturn]] void Reject(std::string_view problem) const;

    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<PackageElement> children;
};

/// How much of a package's pictures is read with it: their headers, or all their data. A sound header says nothing of
/// the data behind it, and only decoding the whole picture shows that it can be drawn.
enum class PictureCheck { Header, Whole };

/// A zip of one template and its WebP pictures, as docs/packages.md describes it. The pictures stay compressed.
class Package {
public:
    /// Throws `ContentError` unless the zip is sound, within the limits, and holds a template of that name. A whole
    /// check is slow, and safe on any thread.
    Package(const std::string& name, std::string_view zip, PictureCheck check = PictureCheck::Header);

    const PackageElement& Root() const { return _root; }
    /// Throws `ContentError` when the package has no such picture.
    Sprite Picture(const std::string& fileName, float pixelsPerUnit = 100) const;

private:
    PackageElement _root;
    std::map<std::string, std::shared_ptr<Texture>> _pictures;
};

} // namespace lanternook
