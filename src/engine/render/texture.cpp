/*
 * Makes textures that hold WebP bytes, a file path or just a size, and decodes the pictures afresh
 * at each call without keeping the pixels. Warming puts a texture on a shared list, and taking the
 * list empties it, so that the renderer can request those textures ahead of need.
 */
#include "engine/render/texture.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <webp/decode.h>

namespace lanternook {
namespace {

struct Warmed {
    // Weak, so that warming does not keep a texture alive.
    std::vector<std::weak_ptr<Texture>> textures;
};

const std::uint8_t* BytesOf(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// A file that cannot be opened gives an empty string, which then fails to decode, so a missing
// file and a damaged one end in the same error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

/// Scaled, to the bitmap's size.
bool DecodeInto(Bitmap& bitmap, const std::string& webp, bool isScaled = false) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return false;
    config.options.use_threads = 1;
    config.options.use_scaling = isScaled;
    config.options.scaled_width = bitmap.width;
    config.options.scaled_height = bitmap.height;
    config.output.colorspace = MODE_rgbA;
    // The decoder writes straight into the bitmap's memory, so it leaves no buffer of its own to
    // free.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {bitmap.bytes.data(), bitmap.width * bitmap.channels, bitmap.bytes.size()};
    return WebPDecode(BytesOf(webp), webp.size(), &config) == VP8_STATUS_OK;
}

} // namespace

std::shared_ptr<Texture> Texture::FromWebp(std::string bytes) {
    WebPBitstreamFeatures header;
    // This reads the header alone, so damage further on shows up only when the picture is decoded.
    if (WebPGetFeatures(BytesOf(bytes), bytes.size(), &header) != VP8_STATUS_OK)
        throw ContentError("Not a WebP picture");
    std::shared_ptr<Texture> texture(new Texture(header.width, header.height));
    texture->_isOpaque = !header.has_alpha;
    texture->_webp = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->_file = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::Sheet(int width, int height, int channels) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->_channels = channels;
    return texture;
}

bool Texture::CanBeDecoded() const {
    // Scaled down, a lossy picture is decoded a few rows at a time.
    Bitmap pixel(1, 1);
    return DecodeInto(pixel, IsFile() ? ReadAll(_file) : _webp, /*isScaled=*/true);
}

Bitmap Texture::Decode() const {
    Bitmap bitmap(_width, _height);
    // The texture store decodes on a worker thread, where this error is kept in the future and
    // comes out when the levels are collected.
    if (!DecodeInto(bitmap, IsFile() ? ReadAll(_file) : _webp))
        throw ContentError("Cannot decode " + (IsFile() ? _file.string() : "a picture"));
    return bitmap;
}

void Texture::Warm() {
    // The flag keeps a texture from being listed twice, and `TakeWarmed` clears it so that the
    // texture can be warmed again.
    if (std::exchange(_isWarmed, true))
        return;
    // With no window nobody ever takes the list.
    auto& warmed = Global<Warmed>().textures;
    std::erase_if(warmed, [](const std::weak_ptr<Texture>& texture) { return texture.expired(); });
    warmed.push_back(weak_from_this());
}

std::vector<std::shared_ptr<Texture>> Texture::TakeWarmed() {
    std::vector<std::shared_ptr<Texture>> taken;
    for (const std::weak_ptr<Texture>& warmed : std::exchange(Global<Warmed>().textures, {})) {
        if (std::shared_ptr<Texture> texture = warmed.lock()) {
            texture->_isWarmed = false;
            taken.push_back(std::move(texture));
        }
    }
    return taken;
}

} // namespace lanternook
