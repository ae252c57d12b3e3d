/*
 * Loads SVG sources and turns each one, or each of its variants, into a drawing that stands alone.
 * Load goes through the variants, and Resolve expands one with the variables that VariablesOf
 * gathers. Parse keeps the documents it reads, so a source that many drawings use is read once.
 */
#include "bake/sprites/art_library.h"

#include "bake/sprites/shorthand.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace bake {
namespace {

/// Holds drawings that are only ever included in others.
constexpr std::string_view PartsFolder = "parts";

// An element that is missing has no attributes, so a source may leave out its defaults.
void SetAll(Variables& variables, pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        variables.Set(attribute.name(), attribute.value());
    }
}

std::optional<std::array<int, 4>> SliceOf(pugi::xml_node root) {
    const pugi::xml_attribute attribute = root.attribute("data-slice");
    if (!attribute) {
        return std::nullopt;
    }
    const std::vector<double> borders = NumbersIn(attribute.value());
    // The count is checked first, since the minimum of an empty list is undefined. Borders of 8
    // and 8 on a width of 16 are refused, as is a root without a width, which reads as 0.
    if (borders.size() != 4 || std::ranges::min(borders) < 0 ||
        borders[0] + borders[2] >= root.attribute("width").as_double() ||
        borders[1] + borders[3] >= root.attribute("height").as_double()) {
        throw std::runtime_error("data-slice must be four borders that leave a middle to stretch");
    }
    std::array<int, 4> slice{};
    std::ranges::transform(borders, slice.begin(), [](double border) { return static_cast<int>(border); });
    return slice;
}

} // namespace

ArtLibrary::ArtLibrary(Path folder) : _folder(std::move(folder)) {
    // `folder` has been moved from by now, so the path has to come from the member.
    SetAll(_palette, Parse(_folder / "palette.xml"));
}

std::vector<std::string> ArtLibrary::Groups() const {
    std::vector<std::string> groups;
    for (const Path& folder : FoldersIn(_folder)) {
        if (folder.filename() != PartsFolder) {
            groups.push_back(folder.filename());
        }
    }
    return groups;
}

std::vector<Artwork> ArtLibrary::LoadGroup(const std::string& group) {
    std::vector<Artwork> artworks;
    for (const Path& file : FilesIn(_folder / group, ".svg")) {
        std::ranges::move(Load(file), std::back_inserter(artworks));
    }
    // Sorting puts equal names side by side for the search below. Names can clash across files:
    // variant "red" of cat.svg and a file cat_red.svg both give cat_red.
    std::ranges::sort(artworks, {}, &Artwork::name);
    if (const auto twin = std::ranges::adjacent_find(artworks, {}, &Artwork::name); twin != artworks.end()) {
        throw std::runtime_error(fmt::format("two drawings are called {}/{}", group, twin->name));
    }
    return artworks;
}

std::vector<Artwork> ArtLibrary::Load(const Path& file) {
    // Stays outside the try, as syntax errors from Parse already name the file.
    const pugi::xml_node source = Parse(file);
    try {
        std::vector<Artwork> artworks;
        for (const pugi::xml_node variant : VariantListOf(source).children("variant")) {
            // An unnamed variant keeps the bare name of the file.
            const std::string_view name = variant.attribute("name").value();
            const std::string_view joint = name.empty() ? "" : "_";
            artworks.push_back(Resolve(source, fmt::format("{}{}{}", file.stem().string(), joint, name), name));
        }
        if (artworks.empty()) {
            artworks.push_back(Resolve(source, file.stem(), ""));
        }
        return artworks;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

pugi::xml_node ArtLibrary::Source(std::string_view name) {
    return Parse(_folder / fmt::format("{}.svg", name));
}

Variables ArtLibrary::VariablesOf(pugi::xml_node source, std::string_view variant) {
    Variables variables = _palette;
    SetAll(variables, source.child("defaults"));
    const pugi::xml_node values =
        VariantListOf(source).find_child_by_attribute("variant", "name", std::string(variant).c_str());
    // An empty name asks for the drawing itself, so only a named variant has to exist.
    if (!values && !variant.empty()) {
        throw std::runtime_error(fmt::format("there is no variant \"{}\"", variant));
    }
    SetAll(variables, values);
    return variables;
}

pugi::xml_node ArtLibrary::Parse(const Path& file) {
    // A map leaves its documents in place as it grows, so nodes returned earlier stay valid.
    pugi::xml_document& document = _documents[file];
    if (!document.document_element()) {
        const std::string text = ReadFile(file);
        if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
            const auto line = std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line + 1, result.description()));
        }
    }
    return document.document_element();
}

// Follows one borrowing only: the lender's own data-variants is not looked at.
pugi::xml_node ArtLibrary::VariantListOf(pugi::xml_node source) {
    const pugi::xml_attribute borrowed = source.attribute("data-variants");
    return borrowed ? Source(borrowed.value()) : source;
}

Artwork ArtLibrary::Resolve(pugi::xml_node source, std::string name, std::string_view variant) {
    const pugi::xml_document document = ExpandShorthand(source, VariablesOf(source, variant), *this);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    // The slice is read from the expanded document, so borders and size are those of this variant.
    return {std::move(name), text.str(), SliceOf(document.document_element())};
}

} // namespace bake
