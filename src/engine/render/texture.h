#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lanternook {

/// Where a picture's pixels come from. It holds no decoded picture and nothing of the GPU's: a renderer makes those
/// when the texture is first drawn, and lets them go when the texture does.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    /// Reads only the header. Throws `ContentError` when the bytes are no WebP picture.
    static std::shared_ptr<Texture> FromWebp(std::string bytes);
    /// An atlas page: a WebP file that is read when it is needed, and read again if a renderer has dropped it.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file, int width, int height);
    /// An empty sheet to `Paste` into while the game runs.
    static std::shared_ptr<Texture> Sheet(int width, int height, int channels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {float(_width), float(_height)}; }
    int Channels() const { return _channels; }
    bool IsOpaque() const { return _isOpaque; }
    bool IsFile() const { return !_file.empty(); }
    bool IsSheet() const { return !IsFile() && _webp.empty(); }

    /// The pixels of a WebP picture. Slow, and safe on any thread. Throws `ContentError` when they are damaged.
    Bitmap Decode() const;
    /// Whether `Decode` would succeed, found by decoding to a single pixel. As slow, and safe on any thread.
    bool CanBeDecoded() const;

    void Paste(Patch patch) { _patches.push_back(std::move(patch)); }
    /// Everything pasted into a sheet so far, oldest first.
    const std::vector<Patch>& Patches() const { return _patches; }

    /// Says that it will soon be drawn.
    void Warm();
    /// For the window's renderer: the textures warmed since it last asked.
    static std::vector<std::shared_ptr<Texture>> TakeWarmed();

private:
    Texture(int width, int height) : _width(width), _height(height) {}

    int _width;
    int _height;
    int _channels = 4;
    bool _isOpaque = false;
    bool _isWarmed = false;
    std::string _webp;
    std::filesystem::path _file;
    std::vector<Patch> _patches;
};

} // namespace lanternook
