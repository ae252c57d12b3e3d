#pragma once

#include "engine/render/gpu/decoders.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

#include <chrono>
#include <unordered_map>

namespace lanternook {

/// Gets textures on to the GPU without holding up a frame, and takes them off again when they have gone or, for atlas
/// pages, lie unused. Small pictures share pages, so that all the cats of a level can be drawn at once.
class TextureStore {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// Where a texture's pixels are on the GPU.
    struct Placement {
        std::shared_ptr<GpuTexture> page;
        Vec2 offset;

        Vec2 Uv(Vec2 texel) const { return (offset + texel) / page->Size(); }
    };

    TextureStore();

    /// Frees what is no longer wanted. Once a frame.
    void Sweep();
    /// Starts on a texture, unless it is there or on its way.
    void Request(const std::shared_ptr<Texture>& texture);
    /// Takes a requested texture as far as it can go by the deadline, and says whether there is no more to wait for.
    bool Advance(const std::shared_ptr<Texture>& texture, TimePoint deadline);
    /// Uploads whatever has been decoded, until the deadline.
    void AdvanceAll(TimePoint deadline);

    /// Null for a texture that is not there yet, or is damaged. No texture at all is plain white.
    const Placement* Find(const Texture* texture) const;
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        TimePoint lastWanted;
        std::future<Levels> decoding;
        /// What is still to be uploaded, smallest level first, and how far into that level the upload is.
        Levels levels;
        int nextRow = 0;
        ShelfPacker::Place corner;
        std::size_t patchCount = 0;
        Placement placement;

        bool IsSettled() const { return !decoding.valid() && levels.empty(); }
    };

    void Upload(Entry& entry, const Texture& texture, TimePoint deadline);
    void Allocate(Entry& entry, const Texture& texture);
    void DropIdlePage();

    std::unordered_map<const Texture*, Entry> _entries;
    Placement _white;
    std::weak_ptr<GpuTexture> _sharedPage;
    ShelfPacker _sharedRoom;
    TimePoint _now;
    Decoders _decoders;
};

} // namespace lanternook
