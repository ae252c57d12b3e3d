#include "engine/render/gpu/texture_store.h"

#include "engine/core/console.h"

namespace lanternook {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// The smallest level is an eighth of the size, which is as far as eight pixels of padding keep neighbours apart.
constexpr int MostLevels = 4;
constexpr int Padding = 8;
constexpr int SharedPageSide = 2048;
constexpr int LargestSharer = 640;
constexpr int SliceBytes = 1 << 20;
/// Atlas pages are dropped only while they hold more pixels than this between them, and only after lying idle.
constexpr float AtlasPixelBudget = 3 * 2048 * 2048;
constexpr auto IdleTime = 5s;

bool SharesPage(const Texture& texture) {
    return !texture.IsFile() && std::max(texture.Width(), texture.Height()) <= LargestSharer;
}

int PaddedSide(int side) {
    return (side + 3 * Padding - 1) / Padding * Padding;
}

Levels DecodeLevels(const std::weak_ptr<Texture>& wanted) {
    const std::shared_ptr<Texture> texture = wanted.lock();
    if (!texture)
        return {};
    Levels levels;
    Bitmap& full = levels.emplace_back(texture->Decode());
    if (SharesPage(*texture))
        full = full.Extruded(Padding, PaddedSide(full.width), PaddedSide(full.height));
    while (levels.size() < MostLevels && std::max(levels.back().width, levels.back().height) > 1)
        levels.push_back(levels.back().Halved());
    return levels;
}

} // namespace

TextureStore::TextureStore() : _white{std::make_shared<GpuTexture>(1, 1, 4, 1)}, _sharedRoom(SharedPageSide) {
    Bitmap white(1, 1);
    std::ranges::fill(white.bytes, 255);
    _white.page->Write(0, 0, 0, white, 0, 1);
}

void TextureStore::Sweep() {
    std::erase_if(_entries, [](const auto& item) { return item.second.texture.expired(); });
    DropIdlePage();
    _now = SteadyClock::now();
}

void TextureStore::Request(const std::shared_ptr<Texture>& texture) {
    Entry& entry = _entries[texture.get()];
    // An entry whose texture has gone was for another one at the same address.
    if (entry.texture.expired()) {
        entry = {.texture = texture};
        if (texture->IsSheet())
            entry.placement = {
                std::make_shared<GpuTexture>(texture->Width(), texture->Height(), texture->Channels(), 1)};
        else
            entry.decoding = _decoders.Start([wanted = entry.texture] { return DecodeLevels(wanted); });
    }
    entry.lastWanted = _now;
    for (; entry.patchCount < texture->Patches().size(); ++entry.patchCount) {
        const auto& [x, y, bitmap] = texture->Patches()[entry.patchCount];
        entry.placement.page->Write(0, x, y, bitmap, 0, bitmap.height);
    }
}

bool TextureStore::Advance(const std::shared_ptr<Texture>& texture, TimePoint deadline) {
    Entry& entry = _entries.at(texture.get());
    if (entry.decoding.valid())
        entry.decoding.wait_until(deadline);
    Upload(entry, *texture, deadline);
    return entry.IsSettled();
}

void TextureStore::AdvanceAll(TimePoint deadline) {
    for (auto& [address, entry] : _entries)
        if (const std::shared_ptr<Texture> texture = entry.IsSettled() ? nullptr : entry.texture.lock())
            Upload(entry, *texture, deadline);
}

const TextureStore::Placement* TextureStore::Find(const Texture* texture) const {
    if (!texture)
        return &_white;
    const auto found = _entries.find(texture);
    const bool isThere = found != _entries.end() && found->second.IsSettled() && found->second.placement.page;
    return isThere ? &found->second.placement : nullptr;
}

void TextureStore::Upload(Entry& entry, const Texture& texture, TimePoint deadline) {
    if (entry.decoding.valid() && entry.decoding.wait_for(0s) == std::future_status::ready)
        Guard([&] { entry.levels = entry.decoding.get(); });

    while (!entry.levels.empty() && SteadyClock::now() < deadline) {
        if (!entry.placement.page) {
            Allocate(entry, texture);
            continue;
        }
        const int level = int(entry.levels.size()) - 1;
        const Bitmap& bitmap = entry.levels.back();
        const int rows = std::min(SliceBytes / (bitmap.width * bitmap.channels), bitmap.height - entry.nextRow);
        entry.placement.page->Write(level, entry.corner.x >> level, entry.corner.y >> level, bitmap, entry.nextRow,
                                    rows);
        entry.nextRow += rows;
        if (entry.nextRow == bitmap.height) {
            entry.levels.pop_back();
            entry.nextRow = 0;
        }
    }
}

void TextureStore::Allocate(Entry& entry, const Texture& texture) {
    const Bitmap& full = entry.levels.front();
    if (!SharesPage(texture)) {
        entry.placement = {std::make_shared<GpuTexture>(full.width, full.height, 4, int(entry.levels.size()))};
        return;
    }
    std::shared_ptr<GpuTexture> page = _sharedPage.lock();
    auto corner = page ? _sharedRoom.Add(full.width, full.height) : std::nullopt;
    if (!corner) {
        _sharedPage = page = std::make_shared<GpuTexture>(SharedPageSide, SharedPageSide, 4, MostLevels);
        _sharedRoom = ShelfPacker(SharedPageSide);
        corner = _sharedRoom.Add(full.width, full.height);
    }
    entry.corner = corner.value();
    entry.placement = {page, {float(corner->x + Padding), float(corner->y + Padding)}};
}

void TextureStore::DropIdlePage() {
    float pixels = 0;
    const Texture* idlest = nullptr;
    TimePoint since = _now - IdleTime;
    for (const auto& [address, entry] : _entries) {
        const std::shared_ptr<Texture> texture = entry.texture.lock();
        if (!texture || !texture->IsFile())
            continue;
        pixels += texture->Size().x * texture->Size().y;
        if (entry.lastWanted < since) {
            since = entry.lastWanted;
            idlest = address;
        }
    }
    if (pixels > AtlasPixelBudget)
        _entries.erase(idlest);
}

} // namespace lanternook
