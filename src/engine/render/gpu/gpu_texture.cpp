#include "engine/render/gpu/gpu_texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace lanternook {

GpuTexture::GpuTexture(int width, int height, int channels, int levels)
    : _size{float(width), float(height)}, _channels(channels) {
    glGenTextures(1, &_id);
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, levels, IsDistanceField() ? GL_R8 : GL_RGBA8, width, height);
    // One level at a time is sharper than a blend of two, and half the work with no GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (int level = 0; level < levels; ++level)
        _bytes += std::size_t(std::max(width >> level, 1)) * std::max(height >> level, 1) * channels;
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &_id);
}

void GpuTexture::Write(int level, int x, int y, const Bitmap& bitmap, int firstRow, int rows) {
    Bind(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y + firstRow, bitmap.width, rows, IsDistanceField() ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.At(0, firstRow));
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

} // namespace lanternook
