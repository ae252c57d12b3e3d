#include "engine/render/bitmap.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <cstring>

#include <fstream>
#include <png.h>

namespace lanternook {
namespace {

/// One pixel with its four channels sixteen bits apart, so that several can be summed at once.
std::uint64_t Spread(const std::uint8_t* pixel) {
    std::uint32_t packed = 0;
    std::memcpy(&packed, pixel, sizeof packed);
    return (packed & 0x00ff00ff) | std::uint64_t(packed & 0xff00ff00) << 24;
}

} // namespace

Bitmap Bitmap::Halved() const {
    constexpr std::uint64_t Rounding = 0x0002000200020002;
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    const int right = width > 1 ? 4 : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, 2 * y);
        const std::uint8_t* lower = At(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, out += 4) {
            const std::uint64_t sum = Spread(upper) + Spread(upper + right) + Spread(lower) + Spread(lower + right);
            const std::uint64_t mean = (sum + Rounding) >> 2;
            const auto packed = std::uint32_t((mean & 0x00ff00ff) | (mean >> 24 & 0xff00ff00));
            std::memcpy(out, &packed, sizeof packed);
        }
    }
    return half;
}

Bitmap Bitmap::Extruded(int margin, int newWidth, int newHeight) const {
    Bitmap larger(newWidth, newHeight, channels);
    for (int y = 0; y < newHeight; ++y) {
        const int row = std::clamp(y - margin, 0, height - 1);
        for (int x = 0; x < margin; ++x)
            std::copy_n(At(0, row), channels, larger.At(x, y));
        std::copy_n(At(0, row), width * channels, larger.At(margin, y));
        for (int x = margin + width; x < newWidth; ++x)
            std::copy_n(At(width - 1, row), channels, larger.At(x, y));
    }
    return larger;
}

std::string Bitmap::ToPng() const {
    std::vector<std::uint8_t> straight = bytes;
    for (std::size_t alpha = 3; channels == 4 && alpha < bytes.size(); alpha += 4)
        for (std::size_t color = alpha - 3; bytes[alpha] % 255 != 0 && color < alpha; ++color)
            straight[color] = std::uint8_t(std::min(bytes[color] * 255 / bytes[alpha], 255));

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, false, straight.data(), 0, nullptr))
        throw std::runtime_error(Format("Cannot encode a picture: {}", image.message));
    png.resize(size);
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (!(std::ofstream(file, std::ios::binary) << ToPng() << std::flush))
        throw std::runtime_error(Format("Cannot write {}", file.string()));
}

} // namespace lanternook
