/*
 * Looks sprites up by name in a table built from the atlas index, where the sprites of one page
 * share one texture object. Building the table records file paths and sizes but decodes no
 * picture. The table holds on to its page textures, so they do not go when the copies handed out
 * do.
 */
#include "engine/render/sprite.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/data/json_value.h"
#include "engine/render/texture.h"

#include <array>
#include <map>

namespace lanternook {
namespace {

/// Zeros when there is no list.
std::array<float, 4> FourNumbers(const Json& list) {
    std::array<float, 4> numbers{};
    // A shorter list leaves the rest at zero, and a fifth number makes `at` throw.
    for (std::size_t i = 0; i < list.Items().size(); ++i)
        numbers.at(i) = list.Items()[i].AsFloat();
    return numbers;
}

/// Every sprite of the baked atlas pages, by name.
struct SpriteIndex {
    SpriteIndex() {
        const Json index = Json::Parse(Content::Read("sprites/index.json"));
        std::vector<std::shared_ptr<Texture>> pages;
        for (const Json& page : index["pages"].Items())
            pages.push_back(Texture::FromFile(Content::Path("sprites") / page["file"].AsString(), page["width"].AsInt(),
                                              page["height"].AsInt()));
        for (const auto& [name, entry] : index["sprites"].Members()) {
            const auto [x, y, width, height] = FourNumbers(entry["rect"]);
            const auto [left, bottom, right, top] = FourNumbers(entry["slice"]);
            // A corner and a size become two corners: 10, 20, 30, 40 runs from 10, 20 to 40, 60. A
            // page number outside the list throws.
            sprites[name] = {
                pages.at(entry["page"].AsInt()), {{x, y}, {x + width, y + height}}, {left, bottom, right, top}};
        }
    }

    std::map<std::string, Sprite, std::less<>> sprites;
};

} // namespace

Sprite Sprite::Named(std::string_view name) {
    const auto& sprites = Global<SpriteIndex>().sprites;
    const auto found = sprites.find(name);
    if (found == sprites.end())
        throw ContentError(Format("There is no sprite named \"{}\"", name));
    return found->second;
}

Sprite Sprite::Of(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Measured first, because the next line moves the texture away.
    const Rect whole{{}, texture->Size()};
    return {std::move(texture), whole, {}, pixelsPerUnit};
}

void Sprite::Warm() const {
    if (texture)
        texture->Warm();
}

} // namespace lanternook
