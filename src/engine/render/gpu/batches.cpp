#include "engine/render/gpu/batches.h"

#include "engine/core/screen.h"

namespace lanternook {

namespace {

/// Where a plain rectangle samples, which the shaders take for white. It is far outside the page, because an edge of a
/// picture may sample a hair beyond it.
constexpr Vec2 PlainUv{-8, -8};

} // namespace

void Batches::Build(const DrawList& list, const TextureStore& store) {
    _batches.clear();
    _members.clear();
    _plainPage = store.Find(nullptr)->page.get();
    for (const DrawList::Run& run : list.Runs()) {
        const TextureStore::Placement* const placement = store.Find(run.texture);
        const int mask = run.stencil.mask;
        if (!placement || (mask != DrawList::NoMask && !store.Find(list.Masks()[mask].sprite.texture)))
            continue;
        const std::size_t batch = BatchFor(run, *placement->page);
        _members.push_back({&run, placement, batch, _batches[batch].count});
        _batches[batch].count += run.count;
    }
    GatherVertices(list);
}

std::size_t Batches::BatchFor(const DrawList::Run& run, const GpuTexture& page) {
    std::size_t index = 0;
    for (const Member& earlier : _members)
        if (earlier.batch > index && earlier.run->bounds.Overlaps(run.bounds))
            index = earlier.batch;

    // A run that its clip left whole looks the same under any clip around it, so it need not break a batch for it.
    const bool isWhole = !run.isCut && run.stencil.mask == DrawList::NoMask;
    // A plain rectangle goes with any picture but a distance field, and a batch of them alone takes the first.
    const bool isPlain = &page == _plainPage;
    const auto isLike = [&](const Batch& batch) {
        const bool isPageLike = batch.page == &page || (isPlain && !batch.page->IsDistanceField()) ||
                                (batch.page == _plainPage && !page.IsDistanceField());
        return isPageLike && batch.isOpaque == run.isOpaque &&
               (batch.stencil == run.stencil ||
                (isWhole && batch.stencil.mask == DrawList::NoMask && batch.stencil.clip.Contains(run.bounds)));
    };
    for (; index < _batches.size(); ++index) {
        if (Batch& batch = _batches[index]; isLike(batch)) {
            if (batch.page == _plainPage)
                batch.page = &page;
            return index;
        }
    }
    _batches.push_back({&page, isWhole ? DrawList::Stencil{{{}, Screen::Size()}} : run.stencil, run.isOpaque});
    return index;
}

void Batches::GatherVertices(const DrawList& list) {
    std::size_t total = 0;
    for (Batch& batch : _batches) {
        batch.first = total;
        total += batch.count;
    }
    _vertices.resize(total);
    for (const auto& [run, placement, batch, offset] : _members) {
        DrawList::Vertex* out = &_vertices[_batches[batch].first + offset];
        for (DrawList::Vertex vertex : list.Vertices().subspan(run->first, run->count)) {
            vertex.texel = run->texture ? placement->Uv(vertex.texel) : PlainUv;
            *out++ = vertex;
        }
    }
}

} // namespace lanternook
