#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/texture_store.h"

namespace lanternook {

/// Sorts a frame's runs into as few draw calls as give the same picture: a run joins an earlier one like it when
/// nothing drawn in between touches it. Plain rectangles go with any picture.
class Batches {
public:
    struct Batch {
        const GpuTexture* page = nullptr;
        DrawList::Stencil stencil;
        bool isOpaque = false;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Leaves out what needs a texture that is not in the store.
    void Build(const DrawList& list, const TextureStore& store);

    std::span<const Batch> All() const { return _batches; }
    /// In the order of the batches, with each `texel` turned into a fraction of its page.
    std::span<const DrawList::Vertex> Vertices() const { return _vertices; }

private:
    struct Member {
        const DrawList::Run* run = nullptr;
        const TextureStore::Placement* placement = nullptr;
        std::size_t batch = 0;
        /// Where its vertices start within the batch.
        std::size_t offset = 0;
    };

    std::size_t BatchFor(const DrawList::Run& run, const GpuTexture& page);
    void GatherVertices(const DrawList& list);

    /// What plain rectangles are drawn with when no picture is drawn with them.
    const GpuTexture* _plainPage = nullptr;
    std::vector<Batch> _batches;
    std::vector<Member> _members;
    std::vector<DrawList::Vertex> _vertices;
};

} // namespace lanternook
