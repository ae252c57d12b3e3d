/*
 * Unpacks a baked level into images and rectangles in world units, for the tests to judge. The
 * constructor reads the level's XML and fetches each image it names from the same package; a name
 * that the package lacks throws.
 */
#include "baked_level.h"

#include "bake/common/image_formats.h"

#include <pugixml.hpp>

namespace bake::test {
namespace {

// Reads "1.5,-2" as 1.5 and -2, since the first conversion stops at the comma. Without a comma the
// second search wraps round to the start, so "3" gives 3 twice.
std::pair<double, double> PairOf(const pugi::xml_attribute& attribute) {
    const std::string text = attribute.value();
    return {std::stod(text), std::stod(text.substr(text.find(',') + 1))};
}

Sprite ReadSprite(const std::string& bytes, std::pair<double, double> at, double pixelsPerUnit) {
    Image image = DecodeWebP(bytes);
    // Measured before the image is moved away below.
    const Area area{at.first, at.second, image.Width() / pixelsPerUnit, image.Height() / pixelsPerUnit};
    return {std::move(image), area};
}

// The part's name holds the x where it ends after "+H+". A part 2 wide that starts at x 1 and ends
// at 5 sweeps from 0 to 6: centre 3, width 6.
Area LaneOf(const std::string& partName, const Area& start) {
    const double end = std::stoi(partName.substr(partName.find("+H+") + 3));
    return {(start.x + end) / 2, start.y, start.width + std::abs(end - start.x), start.height};
}

Path FileOf(const std::string& name) {
    const Path shipped = LANTERNOOK_BAKED / PackagePath(name, Delivery::Shipped);
    return std::filesystem::exists(shipped) ? shipped : LANTERNOOK_BAKED / PackagePath(name, Delivery::Served);
}

} // namespace

// The area is centred on its position, hence the half. Rows run down while y runs up, so y is
// subtracted the other way round. Excluding 1 keeps the index inside the image: 400 pixels over 4
// units put x = 1 from the centre in column 300.
std::uint32_t Sprite::At(double x, double y) const {
    const double across = (x - area.x) / area.width + 0.5;
    const double down = (area.y - y) / area.height + 0.5;
    if (across < 0 || across >= 1 || down < 0 || down >= 1) {
        return 0;
    }
    return image.Row(static_cast<int>(down * image.Height()))[static_cast<int>(across * image.Width())];
}

BakedLevel::BakedLevel(const std::string& name) {
    const PackageFiles files = ReadPackage(FileOf(name));
    pugi::xml_document document;
    document.load_string(files.at(name + ".xml").c_str());
    const pugi::xml_node level = document.child("Level");
    isDaily = level.attribute("isDaily").as_bool();
    catType = level.attribute("levelCatType").value();

    const pugi::xml_node root = level.child("Picture");
    const double pixelsPerUnit = root.attribute("pixelsPerUnit").as_double();
    // The resolution is passed in because a cat's full image has its own, apart from the
    // picture's.
    const auto read = [&](const pugi::xml_node& node, const char* file, const char* place, double resolution) {
        return ReadSprite(files.at(node.attribute(file).value()), PairOf(node.attribute(place)), resolution);
    };
    picture = ReadSprite(files.at(root.attribute("image").value()), {0, 0}, pixelsPerUnit);
    for (const pugi::xml_node cat : root.children("Cat")) {
        cats.push_back({read(cat, "image", "at", pixelsPerUnit),
                        read(cat, "full", "fullAt", cat.attribute("fullPixelsPerUnit").as_double())});
    }
    for (const pugi::xml_node part : root.children("Part")) {
        lanes.push_back(LaneOf(part.attribute("name").value(), read(part, "image", "at", pixelsPerUnit).area));
    }
    for (const pugi::xml_node obstacle : root.children("Obstacle")) {
        const auto [x, y] = PairOf(obstacle.attribute("at"));
        const auto [width, height] = PairOf(obstacle.attribute("size"));
        obstacles.push_back({x, y, width, height});
    }
}

} // namespace bake::test
