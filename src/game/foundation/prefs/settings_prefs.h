/*
 * Holds the player's choices, marks of the current and earlier sessions, prompt states and admin
 * overrides, each under its own key. The defaults decide what a new player meets: sound, music,
 * haptics, rockets and the share prompts start on, while the admin values start at 0 or empty.
 * Night mode is the exception, as its default comes from the remote configuration when it is read.
 */
#pragma once

#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// The player's settings (1 is on), the session, the prompts to rate and share, and the admin switches.
struct SettingsPrefs {
    // The default of 1 makes sound play for a player who never opened the settings. Only a stored
    // value can turn it off.
    static constexpr IntPref SoundOn{"zorla_sound", 1};
    static int GetSound() { return SoundOn.Get(); }
    static void SetSound(int value) { SoundOn.Set(value); }

    static constexpr IntPref MusicOn{"zorla_music", 1};
    static int GetMusic() { return MusicOn.Get(); }
    static void SetMusic(int value) { MusicOn.Set(value); }

    static constexpr IntPref HapticOn{"zorla_haptic", 1};
    static int GetHaptic() { return HapticOn.Get(); }
    static void SetHaptic(int value) { HapticOn.Set(value); }

    /// Follows the remote default until the player chooses.
    static constexpr IntPref NightMode{"zorla_nightmode"};
    // Any stored value counts as the player's choice, 0 included, and ends the use of the remote
    // default.
    static void SetNightMode(int value) { NightMode.Set(value); }
    static int GetNightMode();

    static constexpr IntPref RocketEnable{"zorla_rocket_enable", 1};
    // Returns the raw number, while `IsRocketEnable` accepts only 1: a stored 2 is returned here
    // but reads as not enabled there.
    static int GetRocketEnable() { return RocketEnable.Get(); }
    static bool IsRocketEnable() { return RocketEnable.IsOn(); }
    static void SetRocketEnable(int value) { RocketEnable.Set(value); }

    static constexpr TextPref SelectedLanguage{"zorla_selected_language"};
    static std::string GetSelectedLanguage() { return SelectedLanguage.Get(); }
    static void SetSelectedLanguage(std::string_view code) { SelectedLanguage.Set(code); }

    static constexpr IntPref OpenedBefore{"zorla_first_open"};
    // Marks the first open as over, whatever the name suggests. Call it after everything that asks
    // `IsFirstOpen`, which returns false from then on.
    static void SetFirstOpen() { OpenedBefore.Set(1); }
    static bool IsFirstOpen() { return OpenedBefore.Get() == 0; }

    // The day is stored as the caller formats it, so a comparison works only against text made in
    // the same format.
    static constexpr TextPref LastActiveDay{"zorla_last_active_day"};
    static std::string GetLastActiveDay() { return LastActiveDay.Get(); }
    static void SetLastActiveDay(std::string_view day) { LastActiveDay.Set(day); }

    static constexpr IntPref RateUsShownCount{"zorla_rateus_shown_count"};
    static int GetRateUsPopupShownCount() { return RateUsShownCount.Get(); }
    static void IncreaseRateUsPopupShownCount() { RateUsShownCount.Add(1); }

    static constexpr IntPref RateUsReviewed{"zorla_rateus_reviewed"};
    static bool IsRateUsReviewed() { return RateUsReviewed.IsOn(); }
    // There is no call to take this back; clearing the whole store does so.
    static void SetRateUsReviewed() { RateUsReviewed.Set(1); }

    // On until something else is stored, so a new player sees the indicator without any setup.
    static constexpr IntPref ShareButtonIndicator{"zorla_share_button_indicator", 1};
    static bool IsShareButtonIndicatorOn() { return ShareButtonIndicator.IsOn(); }
    static void SetShareButtonIndicator(int value) { ShareButtonIndicator.Set(value); }

    static constexpr IntPref SharePopupAvailable{"zorla_share_popup", 1};
    static bool IsSharePopupAvailable() { return SharePopupAvailable.IsOn(); }
    static void SetSharePopupStatus(int value) { SharePopupAvailable.Set(value); }

    // Off while the key is missing, and on only for a stored 1.
    static constexpr IntPref Admin{"admin"};
    static bool IsAdmin() { return Admin.IsOn(); }
    static void SetAdmin(int status) { Admin.Set(status); }

    // Has its own key, so setting it leaves the player's `SelectedLanguage` as it was. Empty means
    // that none was set.
    static constexpr TextPref AdminLanguage{"zorla_admin_language"};
    static std::string GetAdminLanguage() { return AdminLanguage.Get(); }
    static void SetAdminLanguage(std::string_view code) { AdminLanguage.Set(code); }

    static constexpr IntPref AdminLevelCat{"zorla_admin_level_cat"};
    static int GetAdminLevelCatStatus() { return AdminLevelCat.Get(); }
    static void SetAdminLevelCatStatus(int value) { AdminLevelCat.Set(value); }

    // Holds a number that stands for a choice, not the text of an address.
    static constexpr IntPref AdminServerUrl{"zorla_admin_s3_server_url"};
    static int GetAdminS3ServerUrlStatus() { return AdminServerUrl.Get(); }
    static void SetAdminS3ServerUrlStatus(int value) { AdminServerUrl.Set(value); }
};

} // namespace lanternook
