#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

#include <functional>

namespace lanternook {

/// Runs a function on the calling thread, with a second context current that shares textures with the first.
using SideContext = std::function<void(const std::function<void()>&)>;

/// An OpenGL texture. Its context must be current whenever it is used or destroyed.
class GpuTexture {
public:
    GpuTexture(int width, int height, int channels, int levels);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Copies some rows of a bitmap whose top left corner belongs at (x, y) of a level.
    void Write(int level, int x, int y, const Bitmap& bitmap, int firstRow, int rows);
    void Bind(int unit) const;

    unsigned Id() const { return _id; }
    Vec2 Size() const { return _size; }
    /// Of all its levels.
    std::size_t Bytes() const { return _bytes; }
    bool IsDistanceField() const { return _channels == 1; }

private:
    unsigned _id = 0;
    Vec2 _size;
    int _channels;
    std::size_t _bytes = 0;
};

} // namespace lanternook
