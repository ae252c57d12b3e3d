/*
 * Stores what the game remembers about paid ad removal, delivered purchases, consent, the offer
 * popups and campaign attribution. Most accessors pass straight to one key. The popups pair a
 * shown count with the level of the first showing, which is kept until it is reset. The campaign
 * check compares a new name with the stored one but does not store it, so the caller has to do
 * both.
 */
#pragma once

#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// Ads, consent, offers and attribution.
struct MonetizationPrefs {
    // This is the one value that `DeleteAllKeyExceptNoAd` writes back after it clears the store.
    static constexpr IntPref NoAdStatus{"zorla_no_ad_status"};
    static int GetNoAdStatus() { return NoAdStatus.Get(); }
    static bool IsUserNoAd() { return NoAdStatus.IsOn(); }
    static void SetNoAdStatus(int status) { NoAdStatus.Set(status); }

    // Sets the read limit below: 20 ids of 4096 characters give 81920. Reading cuts a longer text
    // at its end, where the newest ids stand, so raising the number of ids kept must go through
    // this constant.
    static constexpr std::size_t TransactionsRemembered = 20;
    /// The store's latest transactions whose goods were handed over, oldest first, separated by commas. No store's id
    /// of a transaction takes 4 KB.
    static constexpr TextPref DeliveredTransactions{"zorla_iap_delivered_transactions", "",
                                                    TransactionsRemembered * 4096};

    static constexpr FloatPref AdTotalRevenue{"zorla_ad_total_revenue"};
    // The setter replaces the total, so a caller that adds revenue reads this first and stores the
    // sum.
    static float GetAdTotalRevenue() { return AdTotalRevenue.Get(); }
    static void SetAdTotalRevenue(float value) { AdTotalRevenue.Set(value); }

    static constexpr IntPref GdprShown{"zorla_gdpr_status"};
    static int GetGDPRStatus() { return GdprShown.Get(); }
    static bool IsGdprShown() { return GdprShown.IsOn(); }
    static void SetGDPRStatus(int value) { GdprShown.Set(value); }

    /// The consent rules are taken to apply until the ad service says otherwise.
    static constexpr IntPref GdprCountry{"zorla_gdpr_country", 1};
    static int GetGDPRCountry() { return GdprCountry.Get(); }
    // True on a fresh install, because the missing key reads as 1. It turns false once any value
    // other than 1 is stored.
    static bool IsGdprCountry() { return GdprCountry.IsOn(); }
    static void SetGDPRCountry(int value) { GdprCountry.Set(value); }

    static constexpr IntPref StarterPackShownCount{"zorla_starterpack_shown_count"};
    static int GetStarterPackPopupShownCount() { return StarterPackShownCount.Get(); }
    static void SetStarterPackPopupShownCount(int value) { StarterPackShownCount.Set(value); }
    static void IncreaseStarterPackPopupShownCount() { StarterPackShownCount.Add(1); }

    static constexpr IntPref StarterPackFirstLevel{"zorla_starterpack_first_shown_level"};
    static int GetStarterPackPopupFirstShownLevel() { return StarterPackFirstLevel.Get(); }
    // Keeps the first level only: after 12 is stored, a call with 15 changes nothing. Level 0
    // cannot be recorded, since 0 means that no level is stored yet.
    static void SetStarterPackPopupFirstShownLevel(int level) { StarterPackFirstLevel.SetOnce(level); }
    // Writing 0 lets the next call of the setter store its level again. The shown count has its
    // own key and is not touched.
    static void ResetStarterPackPopupFirstShownLevel() { StarterPackFirstLevel.Set(0); }

    static constexpr IntPref StarterPackBought{"zorla_starterpack_status"};
    static int GetStarterPackStatus() { return StarterPackBought.Get(); }
    static void SetStarterPackStatus(int status) { StarterPackBought.Set(status); }

    // Empty until a date is set. The text is kept as given, so whoever writes it and whoever reads
    // it must agree on the format.
    static constexpr TextPref StarterPackEndDate{"zorla_starterpack_end_date"};
    static std::string GetStarterPackEndDate() { return StarterPackEndDate.Get(); }
    static void SetStarterPackEndDate(std::string_view date) { StarterPackEndDate.Set(date); }

    static constexpr IntPref SubscriptionShownCount{"zorla_subscription_shown_count"};
    static int GetSubscriptionPopupShownCount() { return SubscriptionShownCount.Get(); }
    static void IncreaseSubscriptionPopupShownCount() { SubscriptionShownCount.Add(1); }

    static constexpr IntPref AttShownCount{"zorla_att_popup_shown_count"};
    static int GetATTPopupShownCount() { return AttShownCount.Get(); }
    static void SetATTPopupShownCount(int value) { AttShownCount.Set(value); }
    static void IncreaseATTPopupShownCount() { AttShownCount.Add(1); }

    static constexpr IntPref AttFirstLevel{"zorla_att_popup_first_shown_level"};
    static int GetATTPopupFirstShownLevel() { return AttFirstLevel.Get(); }
    // Follows the same rule as the starter pack's level: a later level is ignored until the reset
    // below has stored 0.
    static void SetATTPopupFirstShownLevel(int level) { AttFirstLevel.SetOnce(level); }
    static void ResetATTPopupFirstShownLevel() { AttFirstLevel.Set(0); }

    static constexpr IntPref AttRewardClaimed{"zorla_att_popup_reward_claimed"};
    static bool IsATTPopupRewardClaimed() { return AttRewardClaimed.IsOn(); }
    static void SetATTPopupRewardClaimed(int value) { AttRewardClaimed.Set(value); }

    // Remembers across sessions that the id has been passed on. The flag does not change by
    // itself; the caller sets it to 1.
    static constexpr IntPref AdjustIdSent{"brelk_adjust_id_firebase_user_property_status"};
    static bool IsAdjustIDToFirebaseUserPropertySet() { return AdjustIdSent.IsOn(); }
    static void SetAdjustIDToFirebaseUserPropertyStatus(int value) { AdjustIdSent.Set(value); }

    static constexpr IntPref AdjustCampaignSent{"brelk_adjust_campaign_event_status"};
    static bool IsAdjustCampaignEventSend() { return AdjustCampaignSent.IsOn(); }
    static void SetAdjustCampaignEventStatus(int value) { AdjustCampaignSent.Set(value); }

    static constexpr TextPref AdjustCampaignName{"brelk_adjust_campaign_name"};
    static void SetAdjustCampaignName(std::string_view name) { AdjustCampaignName.Set(name); }
    // An empty name never counts as a change. With nothing stored, any other name does. Store the
    // name with `SetAdjustCampaignName` after acting on it, or the same campaign counts as changed
    // on the next call too.
    static bool IsAdjustCampaignChanged(std::string_view name) {
        return !name.empty() && name != AdjustCampaignName.Get();
    }
};

} // namespace lanternook
