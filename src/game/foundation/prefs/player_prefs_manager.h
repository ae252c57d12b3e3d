#pragma once

#include "game/foundation/prefs/collection_prefs.h"
#include "game/foundation/prefs/daily_prefs.h"
#include "game/foundation/prefs/level_prefs.h"
#include "game/foundation/prefs/mini_game_prefs.h"
#include "game/foundation/prefs/monetization_prefs.h"
#include "game/foundation/prefs/settings_prefs.h"
#include "game/foundation/prefs/stock_prefs.h"
#include "game/foundation/prefs/tutorial_prefs.h"

namespace lanternook {

/// The game's stored preferences under one name; each base holds one feature's. Every accessor goes straight to the
/// store. A feature may also keep keys of its own, declared in the same way.
struct PlayerPrefsManager : LevelPrefs,
                            TutorialPrefs,
                            SettingsPrefs,
                            StockPrefs,
                            MonetizationPrefs,
                            DailyPrefs,
                            CollectionPrefs,
                            MiniGamePrefs {
    /// Forgets everything in the store, whoever wrote it, except that the player has paid for no ads.
    static void DeleteAllKeyExceptNoAd();
};

} // namespace lanternook
