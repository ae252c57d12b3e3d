#pragma once

#include "bake/common/files.h"
#include "bake/sprites/variables.h"

#include <array>
#include <optional>
#include <pugixml.hpp>

namespace bake {

/// A drawing that stands alone: its includes and variables are resolved, so its text is all that decides its pixels.
struct Artwork {
    std::string name;
    std::string svg;
    /// Nine-slice borders in pixels: left, bottom, right, top.
    std::optional<std::array<int, 4>> slice;
};

/// The SVG sources under content/art, written in the shorthand that docs/art.md describes.
class ArtLibrary {
public:
    explicit ArtLibrary(Path folder);

    /// The folders whose drawings become sprites.
    std::vector<std::string> Groups() const;

    /// Every drawing of a group, by name.
    std::vector<Artwork> LoadGroup(const std::string& group);

    /// The drawing in `file`, or one for each of its variants. Errors name the file.
    std::vector<Artwork> Load(const Path& file);

    /// The root element of the source that an `<include>` names, such as "icons/heart".
    pugi::xml_node Source(std::string_view name);

    /// What `source` starts with: the palette, its own defaults, then the values of its variant if one is named.
    Variables VariablesOf(pugi::xml_node source, std::string_view variant);

private:
    pugi::xml_node Parse(const Path& file);
    pugi::xml_node VariantListOf(pugi::xml_node source);
    Artwork Resolve(pugi::xml_node source, std::string name, std::string_view variant);

    Path _folder;
    Variables _palette;
    std::map<Path, pugi::xml_document> _documents;
};

} // namespace bake
