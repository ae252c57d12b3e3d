/*
 * Draws into a texture through one shared Studio, which holds the surface, the renderer and the
 * target between calls. Enter comes first in each drawing call: it makes the context current and
 * fits the target to the width. Capture then waits for the pictures, draws and reads the pixels
 * back, while Submit draws what is ready and returns the renderer's counts.
 */
#include "engine/window/offscreen.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "engine/window/gl_surface.h"

#include <GLES3/gl3.h>

namespace lanternook {
namespace {

constexpr int WidestPicture = 4096;

struct Studio {
    Studio() {
        // It stays bound, because attaching the target in Enter and reading in Capture both act on
        // the bound framebuffer.
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }

    // This body runs before the members are destroyed, so the target and the renderer still find
    // their context current.
    ~Studio() { surface.MakeCurrent(); }

    GlSurface surface{GlSurface::Kind::Offscreen};
    Renderer renderer{surface.Side()};
    std::optional<GpuTexture> target;
};

Studio& Enter(int width) {
    if (width < 1 || width > WidestPicture)
        throw std::invalid_argument(Format("A picture's width must be from 1 to {}", WidestPicture));
    Studio& studio = Global<Studio>();
    studio.surface.MakeCurrent();
    if (!studio.target || studio.target->Size().x != float(width)) {
        // Rounded up: on a 9 by 16 screen a width of 100 gives 177.8, so 178 rows.
        const int height = int(std::ceil(float(width) * Screen::Height() / Screen::Width()));
        studio.target.emplace(width, height, 4, 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, studio.target->Id(), 0);
    }
    return studio;
}

/// The whole target, which has the screen's shape.
Letterbox BoxOf(const Studio& studio) {
    Letterbox box(studio.target->Size());
    box.view = {{}, box.targetSize};
    return box;
}

} // namespace

Bitmap Offscreen::Capture(const DrawList& list, int width) {
    Studio& studio = Enter(width);
    const Letterbox box = BoxOf(studio);
    studio.renderer.PrepareFully(list, box);
    studio.renderer.Draw(list, box);

    Bitmap picture(width, int(studio.target->Size().y));
    glReadPixels(0, 0, width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // OpenGL hands over the bottom row first, so rows trade places about the middle. With 5 rows,
    // 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(picture.At(0, y), picture.At(width, y), picture.At(0, picture.height - 1 - y));
    return picture;
}

void Offscreen::SavePng(const DrawList& list, const std::filesystem::path& file, int width) {
    Capture(list, width).SavePng(file);
}

Offscreen::Report Offscreen::Submit(const DrawList& list, int width) {
    Studio& studio = Enter(width);
    const Letterbox box = BoxOf(studio);
    const bool isComplete = studio.renderer.Prepare(list, box);
    studio.renderer.Draw(list, box);
    return {isComplete, studio.renderer.DrawCalls(), studio.renderer.TextureCount(), studio.renderer.TextureBytes()};
}

void Offscreen::Finish() {
    Global<Studio>().surface.MakeCurrent();
    glFinish();
}

} // namespace lanternook
