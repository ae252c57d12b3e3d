/*
 * Turns each section cat, an SVG portrait with an XML file of texts beside it, into packages, and
 * can lay the portraits out on a sheet. BakeSections reads the sources and makes a job of each
 * cat, with a stamp over everything the result depends on. When a job runs, BakeSection completes
 * the XML, encodes the portrait and makes a package for each delivery. SectionSheet shares only
 * the loading of the portraits.
 */
#include "bake/sections/sections.h"

#include "bake/common/contact_sheet.h"
#include "bake/common/image_formats.h"
#include "bake/common/package.h"
#include "bake/sprites/render.h"

#include <fmt/format.h>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

constexpr const char* PortraitFile = "hero.webp";
constexpr int SheetWidth = 2000;
constexpr WebPOptions PortraitFormat{.isLossless = true, .quality = 50, .effort = 2};

/// The source's `delivery` is for the bake alone, so this takes it off.
std::vector<Delivery> TakeDeliveries(pugi::xml_node section) {
    // Copied into a string, because the attribute's own text does not outlive its removal. A
    // section without the attribute counts as served.
    const std::string delivery = section.attribute("delivery").as_string("served");
    section.remove_attribute("delivery");
    if (delivery == "both") {
        return {Delivery::Shipped, Delivery::Served};
    }
    // An empty or misspelt value is refused rather than taken for the default.
    if (delivery != "shipped" && delivery != "served") {
        throw std::runtime_error("delivery must be shipped, served or both");
    }
    return {delivery == "shipped" ? Delivery::Shipped : Delivery::Served};
}

std::vector<Output> BakeSection(const Artwork& portrait, const std::string& texts) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(texts.c_str()); !result) {
        throw std::runtime_error(result.description());
    }
    pugi::xml_node section = document.document_element();
    // Has to come before the document is saved, or `delivery` would end up in the package.
    const std::vector<Delivery> deliveries = TakeDeliveries(section);
    section.prepend_attribute("name") = portrait.name.c_str();
    section.append_attribute("image") = PortraitFile;
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);

    // Made once, so that a section delivered both ways renders and encodes its portrait a single
    // time.
    const PackageFiles files{{portrait.name + ".xml", text.str()},
                             {PortraitFile, EncodeWebP(Render(portrait), PortraitFormat)}};
    std::vector<Output> packages;
    for (const Delivery delivery : deliveries) {
        packages.push_back(MakePackage(portrait.name, delivery, files));
    }
    return packages;
}

std::vector<Artwork> Portraits(const Bakery& bakery) {
    ArtLibrary library(bakery.from / "art");
    std::vector<Artwork> portraits;
    for (const Path& file : FilesIn(bakery.from / "sections", ".svg")) {
        // Only the first artwork of a file is used, and each file must yield at least one.
        portraits.push_back(library.Load(file).front());
    }
    return portraits;
}

Image OnHolder(const Image& portrait) {
    Image image(portrait.Width(), portrait.Height());
    // The circle goes under the portrait and spans its full width, centred on the square at the
    // top: a picture 512 wide gets a radius of 256 about (256, 256).
    const double radius = portrait.Width() / 2.0;
    const Context context = image.Draw();
    cairo_set_source_rgb(context.get(), 0.69, 0.83, 0.79);
    cairo_arc(context.get(), radius, radius, radius, 0, 2 * std::numbers::pi);
    cairo_fill(context.get());
    image.Paste(portrait, 0, 0);
    return image;
}

} // namespace

void BakeSections(const Bakery& bakery) {
    const Stamp code = Stamp::OfCode({"sprites", "sections"});
    std::vector<Job> jobs;
    for (const Artwork& portrait : Portraits(bakery)) {
        const std::string texts = ReadFile(bakery.from / "sections" / (portrait.name + ".xml"));
        // The texts go into the stamp as well as into the job, so that an edit to them alone
        // changes the stamp. The job holds copies, since it runs after the loop's variables are
        // gone.
        jobs.push_back({portrait.name, WithArtwork(code, portrait).With(texts),
                        [portrait, texts] { return BakeSection(portrait, texts); }});
    }
    bakery.Run("sections", jobs);
}

Image SectionSheet(const Bakery& bakery, std::string_view filter, int cellSize) {
    std::vector<Exhibit> exhibits;
    for (const Artwork& portrait : Portraits(bakery)) {
        // An empty filter is found in every name and so keeps all the cats.
        if (portrait.name.find(filter) != std::string::npos) {
            exhibits.push_back({portrait.name, OnHolder(Render(portrait))});
        }
    }
    // At least one column, however wide the cells: 400 gives 5 columns, while 3000 would give 0.
    return ContactSheet(exhibits, cellSize, std::max(SheetWidth / cellSize, 1));
}

} // namespace bake
