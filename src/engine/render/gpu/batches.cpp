#include "engine/render/gpu/batches.h"

namespace lanternook {

void Batches::Build(const DrawList& list, const TextureStore& store) {
    _batches.clear();
    _members.clear();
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

    for (; index < _batches.size(); ++index) {
        const Batch& batch = _batches[index];
        if (batch.page == &page && batch.stencil == run.stencil && batch.isOpaque == run.isOpaque)
            return index;
    }
    _batches.push_back({&page, run.stencil, run.isOpaque});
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
            vertex.texel = placement->Uv(vertex.texel);
            *out++ = vertex;
        }
    }
}

} // namespace lanternook
