/*
 * Turns the art folder into jobs for the bakery: one per group, one for the icon, and one that
 * joins the groups' listings into the index. A group's job renders its drawings, packs them into
 * pages and writes a listing whose page numbers start from 0. The index job reads those listings
 * back from disk and renumbers the pages, so it has to run after the groups. `SpriteSheet` stands
 * apart and renders straight from the art.
 */
#include "bake/sprites/sprites.h"

#include "bake/common/contact_sheet.h"
#include "bake/common/image_formats.h"
#include "bake/sprites/atlas.h"
#include "bake/sprites/render.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr WebPOptions PageFormat{.isLossless = true, .quality = 20, .effort = 1};
constexpr int SheetWidth = 2000;

/// A group's share of the index, kept so that the index can be put together without baking the group again.
Path ListingOf(const std::string& group) {
    return Path(".bake/listings") / (group + ".json");
}

std::vector<Output> BakeGroup(const std::string& group, const std::vector<Artwork>& artworks) {
    std::vector<Image> pictures;
    std::ranges::transform(artworks, std::back_inserter(pictures), Render);
    const Atlas atlas = PackAtlas(std::move(pictures));

    std::vector<Output> outputs;
    Json listing{{"pages", Json::array()}, {"sprites", Json::object()}};
    for (const Image& page : atlas.pages) {
        // The count of outputs serves as the page number, which holds because nothing but pages
        // has been added yet. The listing must therefore come after this loop.
        const std::string file = fmt::format("{}_{}.webp", group, outputs.size());
        listing["pages"].push_back({{"file", file}, {"width", page.Width()}, {"height", page.Height()}});
        outputs.push_back({Path("sprites") / file, EncodeWebP(page, PageFormat)});
    }
    for (std::size_t index = 0; index < artworks.size(); ++index) {
        // `places` is read by the index of the artwork, whose picture went into `PackAtlas` at
        // that same position.
        const auto& [page, rect] = atlas.places[index];
        Json& sprite = listing["sprites"][group + '/' + artworks[index].name];
        sprite = {{"page", page}, {"rect", {rect.x, rect.y, rect.width, rect.height}}};
        if (artworks[index].slice) {
            sprite["slice"] = *artworks[index].slice;
        }
    }
    outputs.push_back({ListingOf(group), listing.dump()});
    return outputs;
}

Job GroupJob(const std::string& group, std::vector<Artwork> artworks) {
    Stamp stamp = Stamp::OfCode({"sprites"});
    for (const Artwork& artwork : artworks) {
        // The stamp takes in every drawing of the group, as they share pages.
        stamp = WithArtwork(stamp, artwork);
    }
    // The closure owns its name and drawings, since it is run after this function has returned.
    return {group, stamp, [group, artworks = std::move(artworks)] { return BakeGroup(group, artworks); }};
}

Job IconJob(const Artwork& icon) {
    return {"icon.png", WithArtwork(Stamp::OfCode({"sprites"}), icon), [icon] {
                return std::vector<Output>{{"icon.png", EncodePng(Render(icon))}};
            }};
}

std::string JoinListings(const std::vector<Path>& files) {
    Json pages = Json::array();
    Json sprites = Json::object();
    for (const Path& file : files) {
        Json listing = Json::parse(ReadFile(file));
        for (Json& sprite : listing["sprites"]) {
            // Must happen before this listing's pages are appended, while `pages` still counts
            // those of the earlier files. After a group of 2 pages, the next group's page 0
            // becomes 2.
            sprite["page"] = sprite["page"].get<std::size_t>() + pages.size();
        }
        sprites.update(listing["sprites"]);
        pages.insert(pages.end(), listing["pages"].begin(), listing["pages"].end());
    }
    return Json{{"pages", pages}, {"sprites", sprites}}.dump();
}

Job IndexJob(const std::vector<Path>& listings) {
    return {"index", Stamp::OfCode({"sprites"}).WithFiles(listings), [listings] {
                return std::vector<Output>{{"sprites/index.json", JoinListings(listings)}};
            }};
}

} // namespace

void BakeSprites(const Bakery& bakery) {
    ArtLibrary library(bakery.from / "art");
    std::vector<Job> jobs;
    std::vector<Path> listings;
    for (const std::string& group : library.Groups()) {
        jobs.push_back(GroupJob(group, library.LoadGroup(group)));
        listings.push_back(bakery.to / ListingOf(group));
    }
    jobs.push_back(IconJob(library.Load(bakery.from / "art/app/icon.svg").front()));

    bakery.Run("sprites", jobs);
    // A separate run, because the index is joined from listings that the run before it writes.
    bakery.Run("sprite index", {IndexJob(listings)});
}

Image SpriteSheet(const Bakery& bakery, const std::string& group, std::string_view filter, int cellSize) {
    std::vector<Exhibit> exhibits;
    for (const Artwork& artwork : ArtLibrary(bakery.from / "art").LoadGroup(group)) {
        // An empty filter is found in any name, and so selects the whole group.
        if (artwork.name.find(filter) != std::string::npos) {
            exhibits.push_back({artwork.name, Render(artwork)});
        }
    }
    if (exhibits.empty()) {
        throw std::runtime_error(fmt::format("the group \"{}\" has no such sprites", group));
    }
    // Cells of 300 give 6 columns. Cells wider than the sheet would give 0, hence the least of 1.
    return ContactSheet(exhibits, cellSize, std::max(SheetWidth / cellSize, 1));
}

} // namespace bake
