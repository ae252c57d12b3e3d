#include "game/levels/content/addressable_level_manager.h"

#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/packages/package_cache.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/content/asset_bundle_downloader.h"
#include "game/levels/events/level_events.h"
#include "game/levels/model/level_info.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads_sdk/halvo_log.h"

#include <array>
#include <set>

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;
using Keys = std::vector<std::string>;

constexpr std::string_view Tag = "Addressable";
constexpr int HardLevelBuffer = 5;
constexpr IntPref CacheCleared{"zorla_clear_cache"};

struct Callbacks {
    Action onLoading;
    Action onLoaded;
    Action onNotLoaded;
};

/// The picture that a win is paid in while its order plays another, until another level is made.
struct WonPicture {
    std::optional<std::string> key;
};

bool IsLocal(const std::string& key) {
    return AddressableManager::IsInCatalogue(key);
}

bool IsDailyLocal(int slot) {
    return slot <= AddressableLevelManager::LastDailyLevelIDOnDevice;
}

void LoadLevelFromAddressable(const std::string& key, const Callbacks& callbacks = {}) {
    if (AddressableManager::IsAddressableObjectLoaded(key)) {
        HalvoLog::Log("AddressableObject is already loaded.", Tag);
        callbacks.onLoaded();
        return;
    }
    HalvoLog::Log("AddressableObject is not loaded.", Tag);
    callbacks.onLoading();
    AddressableManager::LoadAddressable(key, callbacks.onLoaded, callbacks.onNotLoaded);
}

void LoadLevelFromAssetBundle(const std::string& key, const Callbacks& callbacks) {
    callbacks.onLoading();
    const auto hold = [key, onLoaded = callbacks.onLoaded.Pinned()](const ContentTemplate& content) {
        AddressableManager::AddToLoadedAddressableDictionary(key, content);
        onLoaded();
    };
    AssetBundleDownloader::DownloadAssetBundle(key, Unbound(hold), callbacks.onNotLoaded, "Level");
}

/// Holds the level's package, whose pictures stay undecoded until they are warmed or drawn.
void FetchLevel(const std::string& key, bool isLocal, const Callbacks& callbacks) {
    if (isLocal)
        LoadLevelFromAddressable(key, callbacks);
    else
        LoadLevelFromAssetBundle(key, callbacks);
}

/// For the level that is to be played next.
void LoadLevel(const std::string& key, bool isLocal, Callbacks callbacks) {
    // Decoding a picture takes many frames, so it starts before the level is asked to appear.
    callbacks.onLoaded = Unbound([key, onLoaded = callbacks.onLoaded.Pinned()] {
        if (const auto level = AddressableManager::LoadedLevel(key))
            level->picture.Warm();
        onLoaded();
    });
    FetchLevel(key, isLocal, callbacks);
}

/// A level that the content server does not have, or has only damaged, is replaced by the built-in list's level of its
/// order, and that one is loaded instead. A level that was answered with something that is no package at all, such as
/// a network's login page, is replaced the same way for this Play only. Without a network nothing is known, and the
/// failure stands. So it does when a fetch has given the order another level meanwhile, since what is missing is not
/// that one.
void LoadNormalLevel(int order, const Callbacks& callbacks) {
    const std::string key = SectionManager::GetLevelIdString(order);
    const auto onNotLoaded = [order, key, callbacks] {
        if (!IsLocal(key) && SectionManager::GetLevelIdString(order) == key) {
            if (AssetBundleDownloader::IsMissing(key))
                SectionManager::ReplaceMissingLevel(order);
            else if (AssetBundleDownloader::WasAnsweredWithNoPackage(key))
                SectionManager::ReplaceKeptBackLevel(order);
            if (SectionManager::GetLevelIdString(order) != key) {
                LoadNormalLevel(order, {.onLoaded = callbacks.onLoaded, .onNotLoaded = callbacks.onNotLoaded});
                return;
            }
        }
        callbacks.onNotLoaded();
    };
    LoadLevel(key, IsLocal(key), {callbacks.onLoading, callbacks.onLoaded, Unbound(onNotLoaded)});
}

/// The picture that an unpaid win was found in, when its order now plays another.
std::optional<std::string> WonElsewhere(int order) {
    const std::optional<int> won = SaveLoadSystem::UnpaidWinLevel();
    if (!won || std::to_string(*won) == SectionManager::GetLevelIdString(order))
        return std::nullopt;
    return std::to_string(*won);
}

/// A win is paid in the picture it was found in. Whenever that one cannot be had (the content server no longer has it,
/// a page came in its place, or there is no network), the order's own level serves, so that the win is never lost and
/// Play opens whatever level can be played.
void LoadWonLevel(const std::string& key, int order, const Callbacks& callbacks) {
    const auto onNotLoaded = [order, callbacks] {
        LoadNormalLevel(order, {.onLoaded = callbacks.onLoaded, .onNotLoaded = callbacks.onNotLoaded});
    };
    Global<WonPicture>().key = key;
    LoadLevel(key, IsLocal(key), {callbacks.onLoading, callbacks.onLoaded, Unbound(onNotLoaded)});
}

/// A decoded picture takes as much memory as the rest of the game, so the days ahead are only fetched.
void FetchDailyLevel(int slot) {
    FetchLevel(DailyGameManager::GetDailyLevelName(slot), IsDailyLocal(slot), {});
}

/// One at a time, so that the level needed first arrives first. A failure does not hold up the rest.
Routine DownloadInTurn(Keys keys, std::string category) {
    for (const std::string& key : keys) {
        if (IsLocal(key))
            continue;
        const auto isOver = std::make_shared<bool>(false);
        const Action finish = Unbound([isOver] { *isOver = true; });
        AssetBundleDownloader::DownloadAssetBundle(key, finish, finish, category);
        co_await Until([&isOver] { return *isOver; });
    }
}

/// The first key is the level to be played next.
void Prefetch(const Keys& keys, const std::string& category) {
    if (!keys.empty() && IsLocal(keys.front()))
        LoadLevelFromAddressable(keys.front());
    DownloadInTurn(keys, category).Start();
}

void PrefetchNormalLevels() {
    Keys keys;
    for (int ahead = 0; ahead < Remote().AssetBundleConfig.NormalLevelBuffer; ++ahead)
        keys.push_back(SectionManager::GetLevelIdString(Prefs::GetLevel() + ahead));
    Prefetch(keys, "NormalLevel");
}

void PrefetchHardLevels() {
    Keys keys;
    for (int ahead = 0; ahead < HardLevelBuffer; ++ahead)
        if (const auto key = SectionManager::GetHardLevelForEvent(Prefs::GetHardLevelEventCurrentProgress() + ahead))
            keys.push_back(*key);
    Prefetch(keys, "HardLevelEvent");
}

int DailySlotAhead(int days) {
    return DailyGameManager::GetDailyLevelIndex(DailyGameManager::GetCurrentSlot() + days);
}

void PreloadNext2DailyLevels() {
    FetchDailyLevel(DailySlotAhead(0));
    FetchDailyLevel(DailySlotAhead(1));
}

void OnDailyLevelComplete() {
    PreloadNext2DailyLevels();
    for (int days = 1; days <= Remote().AssetBundleConfig.DailyLevelBuffer; ++days)
        if (const int slot = DailySlotAhead(days); !IsDailyLocal(slot))
            AssetBundleDownloader::DownloadAssetBundle(DailyGameManager::GetDailyLevelName(slot), {}, {}, "DailyLevel");
}

void OnLevelComplete(const LevelCompleteEventParameters& level) {
    if (level.gameType == GameType::HARD_LEVEL_EVENT)
        PrefetchHardLevels();
    else
        PrefetchNormalLevels();
}

/// A replay can deal the same picture twice in a row, and then it stays.
void ReleaseUnlessSame(const std::optional<std::string>& previous, const std::optional<std::string>& current) {
    if (!previous || previous == current)
        return;
    if (IsLocal(*previous))
        AddressableManager::ReleaseAsset(*previous);
    else
        AssetBundleDownloader::ReleaseAssetBundle(*previous);
}

void OnLevelCreated(const LevelCreatedEventParameters& level) {
    if (level.gameType == GameType::HARD_LEVEL_EVENT) {
        const int progress = Prefs::GetHardLevelEventCurrentProgress();
        ReleaseUnlessSame(SectionManager::GetHardLevelForEvent(progress - 1),
                          SectionManager::GetHardLevelForEvent(progress));
    } else if (const int order = Prefs::GetLevel(); order != 1) {
        ReleaseUnlessSame(SectionManager::GetLevelIdString(order - 1), SectionManager::GetLevelIdString(order));
    }
    if (std::optional<std::string>& won = Global<WonPicture>().key;
        won && (!level.levelInfo || std::to_string(level.levelInfo->levelId) != *won)) {
        ReleaseUnlessSame(std::exchange(won, std::nullopt), SectionManager::GetLevelIdString(Prefs::GetLevel()));
    }
}

struct Listener {
    Listener() {
        GlobalBus().Subscribe<LevelCreatedEvent>(OnLevelCreated);
        GlobalBus().Subscribe<LevelCompleteEvent>(OnLevelComplete);
        GlobalBus().Subscribe<DailyLevelCompleteEvent>(OnDailyLevelComplete);
    }
};

void StartListening() {
    Global<Listener>();
}

/// Each Play asks again for the levels that the last one did without, and lets go of what stood in for them, here and
/// at the order before, whose stand-in a win has left behind.
void AskAgainForKeptBackLevels(int order) {
    const std::array orders{order - 1, order};
    const auto keys = [&orders] {
        return std::array{SectionManager::GetLevelIdString(orders[0]), SectionManager::GetLevelIdString(orders[1])};
    };
    const auto before = keys();
    SectionManager::AskAgainForKeptBackLevels();
    const auto after = keys();
    for (const std::string& standIn : before)
        if (std::ranges::find(after, standIn) == after.end())
            ReleaseUnlessSame(standIn, {});
}

} // namespace

void AddressableLevelManager::LoadCurrentLevel(const Action& onLoading, const Action& onLoaded,
                                               const Action& onNotLoaded) {
    StartListening();
    const int order = Prefs::GetLevel();
    AskAgainForKeptBackLevels(order);
    const Callbacks callbacks{onLoading.Pinned(), onLoaded.Pinned(), onNotLoaded.Pinned()};
    if (const std::optional<std::string> won = WonElsewhere(order))
        LoadWonLevel(*won, order, callbacks);
    else
        LoadNormalLevel(order, callbacks);
}

void AddressableLevelManager::LevelLoadOperationForDaily(const Action& onLoading, const Action& onLoaded,
                                                         const Action& onNotLoaded) {
    StartListening();
    const int slot = DailyGameManager::GetCurrentSlot();
    LoadLevel(DailyGameManager::GetDailyLevelName(slot), IsDailyLocal(slot), {onLoading, onLoaded, onNotLoaded});
}

void AddressableLevelManager::LevelLoadOperationForHardLevelEvent(const Action& onLoading, const Action& onLoaded,
                                                                  const Action& onNotLoaded) {
    StartListening();
    if (const auto key = SectionManager::GetHardLevelForEvent(Prefs::GetHardLevelEventCurrentProgress())) {
        LoadLevel(*key, IsLocal(*key), {onLoading, onLoaded, onNotLoaded});
    } else {
        onLoading();
        RunNextFrame(onNotLoaded);
    }
}

void AddressableLevelManager::PreloadLevelDataAtLoader(const Action& onLoaded, const Action& onNotLoaded) {
    const int order = Prefs::GetLevel();
    if (IsLocal(WonElsewhere(order).value_or(SectionManager::GetLevelIdString(order)))) {
        LoadCurrentLevel({}, onLoaded, onNotLoaded);
    } else {
        LoadCurrentLevel();
        onNotLoaded();
    }
    if (const int slot = DailyGameManager::GetCurrentSlot(); IsDailyLocal(slot))
        FetchDailyLevel(slot);
}

void AddressableLevelManager::PreloadHardLevelEventLevelData() {
    PrefetchHardLevels();
}

void AddressableLevelManager::PreloadDailyLevelForCheat() {
    PreloadNext2DailyLevels();
}

bool AddressableLevelManager::CheckLevelIsLocal(const std::string& levelId) {
    return IsLocal(levelId);
}

void AddressableLevelManager::ClearDownloadedLevelsCache() {
    if (CacheCleared.Get() != 0)
        return;
    const int lastPlayed = std::min(Prefs::GetNormalLevel() - 1, SectionManager::TotalLevel());
    for (int order = 1; order <= lastPlayed; ++order)
        PackageCache::Remove(SectionManager::GetLevelIdString(order));
    CacheCleared.Set(1);
}

// Orders past the normal range only replay it, so they have no keys of their own.
void AddressableLevelManager::ClearDownloadedLevels() {
    std::set<std::string> keys;
    for (int order = 1; order <= SectionManager::TotalLevel(); ++order)
        keys.insert(SectionManager::GetLevelIdString(order));
    for (int slot = 0; slot < DailyGameManager::GetTotalDailyLevel(); ++slot)
        keys.insert(DailyGameManager::GetDailyLevelName(slot));
    std::erase_if(keys, IsLocal);

    for (const std::string& key : keys)
        AssetBundleDownloader::ReleaseAssetBundle(key);
    HalvoLog::Log(Format("Cleared downloaded levels cache. Count: {}", keys.size()), Tag);
}

} // namespace lanternook
