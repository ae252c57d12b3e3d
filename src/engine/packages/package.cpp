/*
 * Turns a zip into a tree of template elements and a map of pictures, or throws `ContentError`.
 * The template is parsed as XML and copied into plain strings, which the typed readers check only
 * when a value is asked for. The files that remain are taken as pictures and measured against the
 * limits one after another. `Picture` later wraps one of them in a sprite.
 */
#include "engine/packages/package.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/packages/package_archive.h"
#include "engine/render/texture.h"

#include <pugixml.hpp>

namespace lanternook {
namespace {

constexpr std::size_t MostTemplateBytes = 256 << 10;
constexpr int DeepestElement = 8;
constexpr float LargestNumber = 1e6f;
/// The game's largest pictures are 2500 x 4200, and its largest package holds 14.3 million pixels in all: the bounds
/// leave a tenth more. Decoded, a picture takes four bytes a pixel and a third more for its smaller levels, so a level
/// at the bounds stays within a few tens of MB of the game's own.
constexpr int LongestPictureSide = 4608;
// That is 11,534,336 pixels, so a picture 4608 pixels wide may be at most 2503 high.
constexpr std::int64_t MostPixelsInAPicture = 11 << 20;
/// Of all pictures together.
constexpr std::int64_t MostPixels = 15 << 20;
constexpr float FewestPixelsPerUnit = 1;

std::optional<float> ParseNumber(std::string_view text) {
    const std::optional<float> number = ParseFloat(text);
    // Comparing this way round also refuses a NaN, for which every such comparison is false.
    return number && std::abs(*number) <= LargestNumber ? number : std::nullopt;
}

std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<float> x = ParseNumber(text.substr(0, comma));
    const std::optional<float> y = ParseNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

// Any other spelling, such as "True" or "1", counts as malformed and not as false.
std::optional<bool> ParseFlag(std::string_view text) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

// The fallback stands in only for a missing attribute. With a fallback of 5, a missing number
// gives 5, but one written "abc" is still rejected. `Reject` throws, so there is a value to
// return.
template <class T>
T Read(const PackageElement& element, const std::string& name, const std::optional<T>& fallback, auto parse) {
    const auto attribute = element.attributes.find(name);
    const std::optional<T> value = attribute == element.attributes.end() ? fallback : parse(attribute->second);
    if (!value)
        element.Reject(Format("\"{}\" is missing or malformed", name));
    return *value;
}

PackageElement Copy(pugi::xml_node node, int depth) {
    PackageElement element{.tag = node.name()};
    // The root has depth 1, so a ninth level is refused. Testing before the children are visited
    // also bounds the recursion.
    if (depth > DeepestElement)
        element.Reject("it is nested too deeply");
    // If an attribute is given twice, `emplace` keeps the first.
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    // Text and comments between the elements are left out.
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(Copy(child, depth + 1));
    return element;
}

PackageElement ParseTemplate(const std::string& text) {
    if (text.size() > MostTemplateBytes)
        throw ContentError("The template is too long");
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !parsed)
        throw ContentError(Format("The template is malformed: {}", parsed.description()));
    // Parsing fails for a document without an element, so there is a root to copy here.
    return Copy(document.document_element(), 1);
}

} // namespace

// Any text will do, so this rejects only a missing attribute without a fallback.
std::string PackageElement::Text(const std::string& name, const std::optional<std::string>& fallback) const {
    return Read(*this, name, fallback, [](const std::string& text) { return std::optional(text); });
}

float PackageElement::Number(const std::string& name, std::optional<float> fallback) const {
    return Read(*this, name, fallback, ParseNumber);
}

Vec2 PackageElement::Point(const std::string& name, std::optional<Vec2> fallback) const {
    return Read(*this, name, fallback, ParsePoint);
}

bool PackageElement::Flag(const std::string& name) const {
    return Read(*this, name, std::optional(false), ParseFlag);
}

void PackageElement::Reject(std::string_view problem) const {
    throw ContentError(Format("<{}>: {}", tag, problem));
}

Package::Package(const std::string& name, std::string_view zip, PictureCheck check) {
    std::map<std::string, std::string> files = Unzip(zip);
    // Extracting takes the template out of the map, so that the loop below meets only the other
    // files.
    const auto text = files.extract(name + ".xml");
    if (!text)
        throw ContentError(Format("The package holds no template named {}", name));
    _root = ParseTemplate(text.mapped());
    // The name in the template must agree with the name the package was asked for by.
    if (_root.Text("name") != name)
        _root.Reject(Format("it is not named {}", name));

    std::int64_t pixels = 0;
    for (auto& [fileName, bytes] : files) {
        const std::shared_ptr<Texture> picture = Texture::FromWebp(std::move(bytes));
        // Widened before multiplying, since the sides come from the file and their product could
        // overflow an int.
        const std::int64_t own = std::int64_t{picture->Width()} * picture->Height();
        // Added before the tests, so the total includes this picture. Two pictures of 8 << 20
        // pixels each pass on their own, but the second brings the sum to 16 << 20 and is refused.
        pixels += own;
        if (std::max(picture->Width(), picture->Height()) > LongestPictureSide || own > MostPixelsInAPicture ||
            pixels > MostPixels)
            throw ContentError(Format("The picture {} is too large", fileName));
        // Decoding is tried only after the size tests, so no picture beyond the bounds is decoded.
        if (check == PictureCheck::Whole && !picture->CanBeDecoded())
            throw ContentError(Format("The picture {} cannot be decoded", fileName));
        _pictures.emplace(fileName, picture);
    }
}

Sprite Package::Picture(const std::string& fileName, float pixelsPerUnit) const {
    const auto picture = _pictures.find(fileName);
    if (picture == _pictures.end())
        throw ContentError(Format("The package holds no picture named {}", fileName));
    // This refuses zero and negative scales too.
    if (pixelsPerUnit < FewestPixelsPerUnit)
        throw ContentError(Format("The picture {} has too few pixels per unit", fileName));
    // The sprite covers the whole picture.
    return {.texture = picture->second, .pixels = {{}, picture->second->Size()}, .pixelsPerUnit = pixelsPerUnit};
}

} // namespace lanternook
