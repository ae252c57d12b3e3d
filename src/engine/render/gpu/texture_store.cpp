#include "engine/render/gpu/texture_store.h"

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/strings.h"

#include <bit>
#include <cmath>
#include <set>

#include <malloc.h>

namespace lanternook {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// The smallest level is an eighth of the size, which is as far as eight pixels of padding keep neighbours apart.
constexpr int MostLevels = 4;
constexpr int Padding = 8;
constexpr int SharedPageSide = 1024;
constexpr int LargestSharer = 496;
constexpr int SliceBytes = 1 << 20;
/// Atlas pages are dropped only while their pictures hold more pixels than this between them, counted at their full
/// size whatever levels are kept, and only after lying idle.
constexpr float AtlasPixelBudget = 3 * 2048 * 2048;
constexpr auto IdleTime = 5s;
/// The interface may grow this much past its own size, as a popup does while it opens.
constexpr float LargestInterfaceZoom = 1.1f;
/// The shaders sample a little finer than the size alone would choose, for sharpness.
constexpr float SamplingBias = 0.35f;

bool SharesPage(const Texture& texture) {
    return !texture.IsFile() && std::max(texture.Width(), texture.Height()) <= LargestSharer;
}

int PaddedSide(int side) {
    return (side + 3 * Padding - 1) / Padding * Padding;
}

int LevelCount(int width, int height) {
    return std::min(MostLevels, int(std::bit_width(unsigned(std::max(width, height)))));
}

/// As `Bitmap::Halved` leaves it.
int Halved(int side, int times) {
    for (; times > 0; --times)
        side = std::max(side / 2, 1);
    return side;
}

/// The interface is drawn from atlas pages, and a small window never samples their finest levels: with one pixel for
/// two of the screen's, the GPU reads the level of half the size. Those levels are left out, as a phone with a smaller
/// screen would take smaller pictures.
int SkippedLevels(float pixelScale) {
    const float detail = std::log2(1 / (pixelScale * LargestInterfaceZoom)) - SamplingBias;
    return std::clamp(int(std::ceil(detail + 0.5f)) - 1, 0, MostLevels - 1);
}

/// Only atlas pages go without, and each keeps one level at least.
int SkippedLevelsOf(const Texture& texture, int skippedLevels) {
    return texture.IsFile() ? std::min(skippedLevels, LevelCount(texture.Width(), texture.Height()) - 1) : 0;
}

std::shared_ptr<GpuTexture> MakePage(int width, int height, int levels) {
    return std::make_shared<GpuTexture>(width, height, 4, levels);
}

bool IsReady(const auto& future) {
    return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

std::vector<Bitmap> DecodeLevels(const std::weak_ptr<Texture>& wanted, int skippedLevels) {
    const std::shared_ptr<Texture> texture = wanted.lock();
    if (!texture)
        return {};
    std::vector<Bitmap> levels;
    Bitmap& full = levels.emplace_back(texture->Decode());
    if (SharesPage(*texture))
        full = full.Extruded(Padding, PaddedSide(full.width), PaddedSide(full.height));
    for (int count = LevelCount(full.width, full.height); count > 1; --count)
        levels.push_back(levels.back().Halved());
    levels.erase(levels.begin(), levels.begin() + skippedLevels);
    return levels;
}

} // namespace

TextureStore::TextureStore(SideContext sideContext)
    : _white{std::make_shared<GpuTexture>(1, 1, 4, 1), {}, {1, 1}}, _sharedRoom(SharedPageSide),
      _sideContext(std::move(sideContext)) {
    // Left to itself the allocator learns to keep blocks as large as pictures, and never gives their memory back.
    mallopt(M_MMAP_THRESHOLD, SliceBytes);

    Bitmap white(1, 1);
    std::ranges::fill(white.bytes, 255);
    _white.page->Write(0, 0, 0, white, 0, 1);
}

void TextureStore::Sweep(float pixelScale) {
    _skippedLevels = SkippedLevels(pixelScale);
    // An allocation is seen through, because only this thread can free it.
    bool hasFreedAPage = false;
    std::erase_if(_entries, [&](auto& item) {
        const auto& [wanted, entry] = item;
        const std::shared_ptr<Texture> texture = wanted.lock();
        const bool isOutOfDetail = texture && entry.skippedLevels != SkippedLevelsOf(*texture, _skippedLevels);
        const bool isGoing = (!texture || isOutOfDetail) && !entry.allocating.valid();
        hasFreedAPage |= isGoing && entry.placement.page.use_count() == 1;
        return isGoing;
    });
    // Decoding and the levels' packages leave free memory scattered through the heap. It goes back to the system
    // whenever a page has gone, which is mostly as one level makes way for the next.
    if (hasFreedAPage)
        _allocator.Start([] { malloc_trim(0); });
    for (auto& [texture, entry] : _entries)
        if (IsReady(entry.allocating))
            entry.placement.page = entry.allocating.get();
    DropIdlePage();
    DropForgottenSharers();
    _now = SteadyClock::now();
}

void TextureStore::Request(const std::shared_ptr<Texture>& texture) {
    auto found = _entries.find(texture);
    if (found == _entries.end()) {
        found = _entries.try_emplace(texture).first;
        Start(found->second, texture);
    }
    Entry& entry = found->second;
    entry.lastWanted = _now;
    for (; entry.patchCount < texture->Patches().size(); ++entry.patchCount) {
        const auto& [x, y, bitmap] = texture->Patches()[entry.patchCount];
        entry.placement.page->Write(0, x, y, bitmap, 0, bitmap.height);
    }
}

bool TextureStore::Advance(const std::shared_ptr<Texture>& texture, TimePoint deadline) {
    Entry& entry = _entries.find(texture)->second;
    if (entry.allocating.valid() && entry.allocating.wait_until(deadline) == std::future_status::ready)
        entry.placement.page = entry.allocating.get();
    if (entry.decoding.valid())
        entry.decoding.wait_until(deadline);
    Upload(entry, *texture, deadline);
    return entry.IsSettled();
}

void TextureStore::AdvanceAll(TimePoint deadline) {
    for (auto& [wanted, entry] : _entries)
        if (const std::shared_ptr<Texture> texture = entry.IsSettled() ? nullptr : wanted.lock())
            Upload(entry, *texture, deadline);
}

std::size_t TextureStore::Bytes() const {
    std::set<const GpuTexture*> pages{_white.page.get()};
    for (const auto& [texture, entry] : _entries)
        if (entry.placement.page)
            pages.insert(entry.placement.page.get());
    std::size_t bytes = 0;
    for (const GpuTexture* page : pages)
        bytes += page->Bytes();
    return bytes;
}

const TextureStore::Placement* TextureStore::Find(const std::shared_ptr<Texture>& texture) const {
    if (!texture)
        return &_white;
    const auto found = _entries.find(texture);
    const bool isThere = found != _entries.end() && found->second.IsSettled() && found->second.placement.page;
    return isThere ? &found->second.placement : nullptr;
}

void TextureStore::Start(Entry& entry, const std::shared_ptr<Texture>& texture) {
    entry.placement.size = texture->Size();
    if (texture->IsSheet()) {
        entry.placement.page =
            std::make_shared<GpuTexture>(texture->Width(), texture->Height(), texture->Channels(), 1);
        return;
    }
    const int skipped = entry.skippedLevels = SkippedLevelsOf(*texture, _skippedLevels);
    entry.decoding =
        _decoders.Start([wanted = std::weak_ptr(texture), skipped] { return DecodeLevels(wanted, skipped); });
    if (_sideContext && !SharesPage(*texture)) {
        const int width = Halved(texture->Width(), skipped);
        const int height = Halved(texture->Height(), skipped);
        const int levels = LevelCount(texture->Width(), texture->Height()) - skipped;
        entry.allocating = _allocator.Start([this, width, height, levels] {
            std::shared_ptr<GpuTexture> page;
            _sideContext([&] { page = MakePage(width, height, levels); });
            return page;
        });
    }
}

void TextureStore::Upload(Entry& entry, const Texture& texture, TimePoint deadline) {
    if (entry.allocating.valid())
        return;
    if (IsReady(entry.decoding)) {
        // A picture that cannot be decoded is drawn as nothing, and the frame goes on.
        try {
            entry.levels = entry.decoding.get();
        } catch (const ContentError& error) {
            Console::Error(Format("{}, so it is not drawn", error.what()));
        } catch (...) {
            ReportUncaughtError();
        }
        if (entry.levels.empty())
            entry.placement.page = nullptr;
    }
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
        entry.placement.page = MakePage(full.width, full.height, int(entry.levels.size()));
        return;
    }
    std::shared_ptr<GpuTexture> page = _sharedPage.lock();
    auto corner = page ? _sharedRoom.Add(full.width, full.height) : std::nullopt;
    if (!corner) {
        _sharedPage = page = MakePage(SharedPageSide, SharedPageSide, LevelCount(SharedPageSide, SharedPageSide));
        _sharedRoom = ShelfPacker(SharedPageSide);
        corner = _sharedRoom.Add(full.width, full.height);
    }
    entry.corner = corner.value();
    entry.placement = {page, {float(corner->x + Padding), float(corner->y + Padding)}, page->Size()};
}

void TextureStore::DropIdlePage() {
    float pixels = 0;
    std::weak_ptr<Texture> idlest;
    TimePoint since = _now - IdleTime;
    for (const auto& [wanted, entry] : _entries) {
        const std::shared_ptr<Texture> texture = wanted.lock();
        if (!texture || !texture->IsFile() || !entry.IsSettled())
            continue;
        pixels += texture->Size().x * texture->Size().y;
        if (entry.lastWanted < since) {
            since = entry.lastWanted;
            idlest = wanted;
        }
    }
    if (pixels > AtlasPixelBudget)
        _entries.erase(idlest);
}

/// A picture that outlives the others on its page would keep the whole page. Once nothing on a page has been wanted
/// for a while, its pictures go, to be placed anew if they are drawn again.
void TextureStore::DropForgottenSharers() {
    const std::shared_ptr<GpuTexture> current = _sharedPage.lock();
    std::map<const GpuTexture*, bool> isWanted;
    for (const auto& [wanted, entry] : _entries) {
        const std::shared_ptr<Texture> texture = wanted.lock();
        if (texture && !texture->IsSheet() && SharesPage(*texture) && entry.placement.page &&
            entry.placement.page != current)
            isWanted[entry.placement.page.get()] |= !entry.IsSettled() || entry.lastWanted >= _now - IdleTime;
    }
    std::erase_if(_entries, [&](const auto& item) {
        const auto found = isWanted.find(item.second.placement.page.get());
        return found != isWanted.end() && !found->second;
    });
}

} // namespace lanternook
