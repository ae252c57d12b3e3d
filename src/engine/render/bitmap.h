#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lanternook {

/// Pixels in memory, top row first: four bytes each for colour (premultiplied RGBA), or one for a distance field.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, int channels = 4)
        : width(width), height(height), channels(channels), bytes(std::size_t(width) * height * channels) {}

    std::uint8_t* At(int x, int y) { return bytes.data() + (std::size_t(y) * width + x) * channels; }
    const std::uint8_t* At(int x, int y) const { return bytes.data() + (std::size_t(y) * width + x) * channels; }

    /// Half the size, rounded down: each pixel is the mean of four. For colour only.
    Bitmap Halved() const;
    /// A larger picture with this one `margin` from its top left corner, and the edge pixels drawn out to fill the
    /// rest.
    Bitmap Extruded(int margin, int newWidth, int newHeight) const;
    /// The bytes of a PNG file.
    std::string ToPng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes;
};

} // namespace lanternook
