/*
 * Turns the element tree of a package into the level or section template that the game reads from,
 * or refuses the package as a whole. `Read` opens the zip and picks a reader by the name. That
 * reader works down from the root, checking an element's tag before it uses the attributes, and
 * fetching pictures from the same package as it goes. A level gets one last check, once its
 * picture and cats are known, before it is shared as const.
 */
#include "game/levels/content/content_template.h"

#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/packages/package.h"

namespace lanternook {
namespace {

void ExpectTag(const PackageElement& element, std::string_view tag) {
    if (element.tag != tag)
        element.Reject(Format("<{}> belongs here", tag));
}

LevelTemplate::HiddenCat ReadCat(const Package& package, const PackageElement& cat, float pixelsPerUnit) {
    // `at` stands in for a missing `fullAt`, and the picture's own scale for a missing
    // `fullPixelsPerUnit`.
    return {.image = package.Picture(cat.Text("image"), pixelsPerUnit),
            .at = cat.Point("at"),
            .full = package.Picture(cat.Text("full"), cat.Number("fullPixelsPerUnit", pixelsPerUnit)),
            .fullAt = cat.Point("fullAt", cat.Point("at")),
            .rotation = cat.Number("rotation", 0)};
}

void ReadPicture(const Package& package, const PackageElement& picture, LevelTemplate& level) {
    ExpectTag(picture, "Picture");
    // Checked before any image is fetched: 400 children pass, 401 are refused.
    if (std::ssize(picture.children) > LevelTemplate::MostThingsInPicture)
        picture.Reject("it holds too much");
    const float pixelsPerUnit = picture.Number("pixelsPerUnit");
    level.picture = package.Picture(picture.Text("image"), pixelsPerUnit);

    for (const PackageElement& thing : picture.children) {
        if (thing.tag == "Cat") {
            // Cats keep the order of their elements, and that order gives them their ids.
            level.cats.push_back(ReadCat(package, thing, pixelsPerUnit));
        } else if (thing.tag == "Part") {
            const Sprite image = package.Picture(thing.Text("image"), pixelsPerUnit);
            level.parts.push_back({thing.Text("name"), image, thing.Point("at")});
        } else {
            // A tag that is none of the three refuses the level, so a misspelt one is not silently
            // dropped.
            ExpectTag(thing, "Obstacle");
            level.obstacles.push_back(Rect::Around(thing.Point("at"), thing.Point("size")));
        }
    }
}

/// A level with nothing to find, or with a cat that no finger can reach, could never be finished.
bool CanBeFinished(const LevelTemplate& level) {
    const Rect picture = Rect::Around({}, level.picture.Size());
    // Only the cat's centre counts: in a picture 10 units wide, which reaches from -5 to 5, x =
    // 4.9 passes and x = 5.1 does not, however large the cat is. `all_of` is true for an empty
    // list, hence the separate test for no cats.
    const auto isInPicture = [&](const LevelTemplate::HiddenCat& cat) { return picture.Contains(cat.at); };
    return !level.cats.empty() && std::ranges::all_of(level.cats, isInPicture);
}

LevelTemplate ReadLevel(const Package& package) {
    const PackageElement& root = package.Root();
    ExpectTag(root, "Level");
    const std::optional<LevelCatType> catType = ParseEnum<LevelCatType>(root.Text("levelCatType", "NORMAL"));
    // A missing type means NORMAL, but an unknown one is refused. `*catType` below relies on
    // `Reject` not returning.
    if (!catType)
        root.Reject("its levelCatType is unknown");
    // `front()` below needs this, as it is undefined on an empty list.
    if (root.children.size() != 1)
        root.Reject("it must hold one <Picture>");

    LevelTemplate level{.name = root.Text("name"), .isDaily = root.Flag("isDaily"), .levelCatType = *catType};
    ReadPicture(package, root.children.front(), level);
    if (!CanBeFinished(level))
        root.Reject("it needs cats, all of them inside the picture");
    return level;
}

SectionInfo ReadSection(const Package& package) {
    const PackageElement& root = package.Root();
    ExpectTag(root, "Section");
    SectionInfo info{.sectionId = static_cast<int>(root.Number("sectionId")),
                     .catHeroImage = package.Picture(root.Text("image"))};
    // Each field is passed as its own fallback, so an attribute left out keeps the default of
    // `SectionInfo`.
    info.CatHolderPosition = root.Point("holderPosition", info.CatHolderPosition);
    info.CatHolderSizeDelta = root.Point("holderSize", info.CatHolderSizeDelta);
    info.CatCollectionHolderPosition = root.Point("collectionPosition", info.CatCollectionHolderPosition);
    info.CatCollectionHolderSizeDelta = root.Point("collectionSize", info.CatCollectionHolderSizeDelta);

    for (const PackageElement& texts : root.children) {
        ExpectTag(texts, "Localization");
        info.SectionLocalizations.push_back({texts.Text("language"), texts.Text("header", ""), texts.Text("info", ""),
                                             texts.Text("objectiveName", "")});
    }
    return info;
}

} // namespace

ContentTemplate ContentTemplate::Read(const std::string& name, std::string_view zip, PictureCheck check) {
    const Package package(name, zip, check);
    if (name.starts_with("section"))
        return {.section = std::make_shared<const SectionInfo>(ReadSection(package))};
    return {.level = std::make_shared<const LevelTemplate>(ReadLevel(package))};
}

} // namespace lanternook
