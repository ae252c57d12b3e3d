#include "engine/render/sprite.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

namespace lanternook {
namespace {

/// Every sprite of the baked atlas pages, by name.
struct SpriteIndex {
    SpriteIndex() {
        try {
            Read(nlohmann::json::parse(Content::Read("sprites/index.json")));
        } catch (const nlohmann::json::exception& error) {
            throw ContentError(Format("sprites/index.json: {}", error.what()));
        }
    }

    void Read(const nlohmann::json& index) {
        std::vector<std::shared_ptr<Texture>> pages;
        for (const nlohmann::json& page : index.at("pages")) {
            const std::string file = page.at("file");
            pages.push_back(Texture::FromFile(Content::Path("sprites") / file, page.at("width"), page.at("height")));
        }
        for (const auto& [name, entry] : index.at("sprites").items()) {
            const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
            const auto [left, bottom, right, top] = entry.value("slice", std::array<float, 4>{});
            sprites[name] = {pages.at(entry.at("page")), {{x, y}, {x + width, y + height}}, {left, bottom, right, top}};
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
    const Rect whole{{}, texture->Size()};
    return {std::move(texture), whole, {}, pixelsPerUnit};
}

void Sprite::Warm() const {
    if (texture)
        texture->Warm();
}

} // namespace lanternook
