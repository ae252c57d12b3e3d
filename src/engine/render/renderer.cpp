/*
 * Turns a draw list into OpenGL calls in two stages. Preparing takes the textures of the list's
 * runs and masks through the texture store until they are uploaded or time is up. Drawing then
 * builds batches from the list and the store, uploads their vertices, clears the target and issues
 * one draw call per batch. The constructor binds the vertex buffer and describes its layout once,
 * and later draws rely on both.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

namespace lanternook {
namespace {

using namespace std::chrono_literals;
using Vertex = DrawList::Vertex;

constexpr Color BarColor = Color::Hex(0x3a2b3f);
/// Time given in each frame to pictures that it needs, and to those that are only warmed.
constexpr auto NeededBudget = 12ms;
constexpr auto WarmedBudget = 4ms;

void Describe(GLuint attribute, int count, GLenum type, std::uintptr_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void Switch(GLenum ability, bool on) {
    on ? glEnable(ability) : glDisable(ability);
}

void Scissor(const Rect& pixels) {
    glScissor(int(pixels.min.x), int(pixels.min.y), int(pixels.Width()), int(pixels.Height()));
}

void Fill(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearTarget(Color color, const Letterbox& box) {
    glDisable(GL_SCISSOR_TEST);
    Fill(color);
    glEnable(GL_SCISSOR_TEST);
    const auto [width, height] = box.targetSize;
    // Clearing heeds the scissor but not the viewport, so each bar gets a scissor of its own. With
    // a view from x 100 to 900 in a target 1000 wide and no higher than the view, the side bars
    // are 0 to 100 and 900 to 1000, and the other two have no height and are skipped.
    for (const Rect& bar : {Rect{{}, {box.view.min.x, height}}, Rect{{box.view.max.x, 0}, box.targetSize},
                            Rect{{}, {width, box.view.min.y}}, Rect{{0, box.view.max.y}, box.targetSize}}) {
        if (bar.Width() > 0 && bar.Height() > 0) {
            Scissor(bar);
            Fill(BarColor);
        }
    }
}

} // namespace

Renderer::Renderer(SideContext sideContext)
    : _store(std::move(sideContext)), _shaders{{{false, false}, {false, true}}, {{true, false}, {true, true}}} {
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    Describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 2, GL_FLOAT, offsetof(Vertex, texel));
    Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Describe(3, 2, GL_FLOAT, offsetof(Vertex, contour));
    // Colours are premultiplied by alpha, as pictures are decoded: half-transparent red, held as
    // 0.5, 0, 0, 0.5, over white gives 1, 0.5, 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_vertexBuffer);
}

bool Renderer::Prepare(const DrawList& list, const Letterbox& box) {
    const auto start = std::chrono::steady_clock::now();
    const bool isReady = Fetch(list, box, start + NeededBudget);
    for (const std::shared_ptr<Texture>& texture : Texture::TakeWarmed())
        _store.Request(texture);
    // Both deadlines count from the same start: a fetch of 3 ms leaves 1 ms for these uploads, and
    // one of 5 ms leaves none.
    _store.AdvanceAll(start + WarmedBudget);
    return isReady;
}

void Renderer::PrepareFully(const DrawList& list, const Letterbox& box) {
    Fetch(list, box, TextureStore::TimePoint::max());
}

void Renderer::Draw(const DrawList& list, const Letterbox& box) {
    _batches.Build(list, _store);
    const std::span<const Vertex> vertices = _batches.Vertices();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);

    ClearTarget(list.clearColor, box);
    glViewport(int(box.view.min.x), int(box.view.min.y), int(box.view.Width()), int(box.view.Height()));
    for (const Batches::Batch& batch : _batches.All())
        DrawBatch(batch, list, box);
}

bool Renderer::Fetch(const DrawList& list, const Letterbox& box, TextureStore::TimePoint deadline) {
    const auto forEachTexture = [&list](const auto& visit) {
        for (const DrawList::Run& run : list.Runs())
            if (run.texture)
                visit(run.texture);
        for (const DrawList::Mask& mask : list.Masks())
            visit(mask.sprite.texture);
    };
    _store.Sweep(box.view.Width() / Screen::Width());
    // `Advance` uses a texture's entry without checking that there is one, so the request must
    // come first. Requesting them all before waiting for one also lets the decoders work side by
    // side.
    forEachTexture([this](const auto& texture) { _store.Request(texture); });
    bool isReady = true;
    // `&=` does not short-circuit, so the textures after an unready one are advanced too.
    forEachTexture([&](const auto& texture) { isReady &= _store.Advance(texture, deadline); });
    return isReady;
}

void Renderer::DrawBatch(const Batches::Batch& batch, const DrawList& list, const Letterbox& box) {
    const bool isMasked = batch.stencil.mask != DrawList::NoMask;
    const Shader& shader = _shaders[batch.page->IsDistanceField()][isMasked];
    shader.Use(Screen::Size(), Screen::Width() / box.view.Width());
    if (isMasked) {
        const DrawList::Mask& mask = list.Masks()[batch.stencil.mask];
        shader.SetMask(mask, *_store.Find(mask.sprite.texture));
    }
    batch.page->Bind(0);
    Switch(GL_BLEND, !batch.isOpaque);
    // Corners are rounded to whole pixels, so two clips that share an edge meet without a gap or
    // an overlap.
    Scissor({box.ToPixel(batch.stencil.clip.min), box.ToPixel(batch.stencil.clip.max)});
    glDrawArrays(GL_TRIANGLES, GLint(batch.first), GLsizei(batch.count));
}

} // namespace lanternook
