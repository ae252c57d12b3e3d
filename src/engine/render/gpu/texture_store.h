#pragma once

#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/gpu/workers.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

#include <chrono>
#include <map>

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
        /// What the texels are counted in: the page's own size, or more where it keeps only the coarser levels.
        Vec2 size;

        Vec2 Uv(Vec2 texel) const { return (offset + texel) / size; }
    };

    /// With a side context, large textures are allocated on another thread.
    explicit TextureStore(SideContext sideContext);

    /// Frees what is no longer wanted, and what is kept at another detail than the window now shows. Once a frame, with
    /// how many of the target's pixels one pixel of the screen takes.
    void Sweep(float pixelScale);
    /// Starts on a texture, unless it is there or on its way.
    void Request(const std::shared_ptr<Texture>& texture);
    /// Takes a requested texture as far as it can go by the deadline, and says whether there is no more to wait for.
    bool Advance(const std::shared_ptr<Texture>& texture, TimePoint deadline);
    /// Uploads whatever has been decoded, until the deadline.
    void AdvanceAll(TimePoint deadline);

    /// Null for a texture that is not there yet, or is damaged. No texture at all is plain white.
    const Placement* Find(const std::shared_ptr<Texture>& texture) const;
    std::size_t Count() const { return _entries.size(); }
    /// Taken on the GPU by what has arrived.
    std::size_t Bytes() const;

private:
    struct Entry {
        TimePoint lastWanted;
        std::future<std::vector<Bitmap>> decoding;
        std::future<std::shared_ptr<GpuTexture>> allocating;
        /// The levels still to be uploaded, which goes from the last, and how far into that one the upload is.
        std::vector<Bitmap> levels;
        int nextRow = 0;
        ShelfPacker::Place corner;
        std::size_t patchCount = 0;
        /// How many of the finest levels an atlas page goes without.
        int skippedLevels = 0;
        Placement placement;

        bool IsSettled() const { return !decoding.valid() && !allocating.valid() && levels.empty(); }
    };

    void Start(Entry& entry, const std::shared_ptr<Texture>& texture);
    void Upload(Entry& entry, const Texture& texture, TimePoint deadline);
    void Allocate(Entry& entry, const Texture& texture);
    void DropIdlePage();
    void DropForgottenSharers();

    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> _entries;
    Placement _white;
    std::weak_ptr<GpuTexture> _sharedPage;
    ShelfPacker _sharedRoom;
    TimePoint _now;
    int _skippedLevels = 0;
    SideContext _sideContext;
    /// Several, so that the cats of a level do not queue behind its picture.
    Workers _decoders{3};
    /// Its jobs use the side context. Declared after it, so that its thread is joined before the context goes.
    Workers _allocator{1};
};

} // namespace lanternook
