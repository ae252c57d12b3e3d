/*
 * Makes a job for each plan in the catalogue, which draws the level when it runs and packs the
 * result. LevelPacker writes an XML template and, as it adds each node, encodes the image that the
 * node names, so that template and files agree. Positions and sizes go from page units to world
 * units on the way. The files gather in one map, which Pack hands over at the end.
 */
#include "bake/levels/level_packages.h"

#include "bake/common/image_formats.h"
#include "bake/levels/level_art.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

namespace bake::levels {
namespace {

constexpr WebPOptions PictureQuality{.quality = 80, .effort = 2};
constexpr WebPOptions CuttingQuality{.quality = 90, .effort = 2};

std::string Pair(Point point) {
    // Fixed to four decimals, with a dot in any locale: (1.5, -2) gives "1.5000,-2.0000".
    return fmt::format("{:.4f},{:.4f}", point.x, point.y);
}

/// Gathers a level's pictures while its template is written.
class LevelPacker {
public:
    explicit LevelPacker(const LevelPlan& plan) : _plan(plan) {}

    PackageFiles Pack(const LevelArt& art) {
        pugi::xml_document document;
        pugi::xml_node level = document.append_child("Level");
        level.append_attribute("name") = _plan.name.c_str();
        level.append_attribute("isDaily") = _plan.isDaily;
        level.append_attribute("levelCatType") = "DISAPPEARED";

        pugi::xml_node picture = level.append_child("Picture");
        picture.append_attribute("image") = "picture.webp";
        picture.append_attribute("pixelsPerUnit") = PixelsPerUnit;
        _files["picture.webp"] = EncodeWebP(art.picture, PictureQuality);
        for (std::size_t id = 0; id < art.cats.size(); ++id) {
            AddCat(picture.append_child("Cat"), art.cats[id], id);
        }
        for (std::size_t index = 0; index < art.parts.size(); ++index) {
            pugi::xml_node part = picture.append_child("Part");
            part.append_attribute("name") = art.parts[index].name.c_str();
            AddCutting(part, "image", "at", fmt::format("part_{}.webp", index), art.parts[index].cutting);
        }
        for (const Box& box : art.obstacles) {
            pugi::xml_node obstacle = picture.append_child("Obstacle");
            obstacle.append_attribute("at") = Pair(ToWorld(box.Centre())).c_str();
            // A size is only scaled, whereas the centre is a position and goes through ToWorld.
            obstacle.append_attribute("size") = Pair(Point{box.Width(), box.Height()} * (1 / PagePerUnit)).c_str();
        }

        std::ostringstream text;
        document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
        _files[_plan.name + ".xml"] = text.str();
        // Moves the files out, so a packer serves for one call to Pack.
        return std::move(_files);
    }

private:
    void AddCat(pugi::xml_node node, const LevelArt::Cat& cat, std::size_t id) {
        AddCutting(node, "image", "at", fmt::format("cat_{}.webp", id), cat.seen);
        AddCutting(node, "full", "fullAt", fmt::format("full_{}.webp", id), cat.whole);
        // Matches the zoom that CutOutWhole uses, so both cuttings of a cat come out the same size
        // in the world.
        node.append_attribute("fullPixelsPerUnit") = PixelsPerUnit * WholeCatDetail;
        // The cat was drawn through its placement, so any tilt is already in the pixels.
        node.append_attribute("rotation") = 0;
    }

    void AddCutting(pugi::xml_node node, const char* fileAttribute, const char* placeAttribute, const std::string& file,
                    const Cutting& cutting) {
        // pugixml copies the text it is given, so the temporary strings here and below may die at
        // the end of the line.
        node.append_attribute(fileAttribute) = file.c_str();
        node.append_attribute(placeAttribute) = Pair(ToWorld(cutting.area.Centre())).c_str();
        _files[file] = EncodeWebP(cutting.image, CuttingQuality);
    }

    const LevelPlan& _plan;
    PackageFiles _files;
};

} // namespace

std::vector<Job> LevelJobs() {
    // Worked out once for all levels. Only the plan's name is added for each job, not its other
    // fields.
    const Stamp code = Stamp::OfCode({"draw", "cats", "levels"});
    std::vector<Job> jobs;
    for (const LevelPlan& plan : Catalogue()) {
        // The job holds a reference to the plan and not a copy, so the plans from Catalogue() must
        // outlive the jobs.
        jobs.push_back({plan.name, code.With(plan.name), [&plan] {
                            return std::vector{
                                MakePackage(plan.name, plan.delivery, LevelPacker(plan).Pack(DrawLevel(plan)))};
                        }});
    }
    return jobs;
}

} // namespace bake::levels
