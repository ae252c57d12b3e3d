#pragma once

#include "engine/data/json_value.h"

#include <optional>

namespace lanternook {

/// How the local services answer. As it starts out, everything succeeds by itself and nothing touches the desktop,
/// which suits a test; the player's program assigns `ForPlayer()`. `Ask` shows the dialog and lets the player decide.
struct DeviceScript {
    enum class Rewarded { Pay, Abandon, Unavailable, Ask };
    enum class Interstitial { Close, Unavailable, Ask };
    /// `Hold` leaves a purchase pending until this is set again, in this run or a later one.
    enum class Purchase { Complete, Fail, Hold, Ask };
    enum class SignIn { Succeed, Fail, Ask };
    /// `None`: no consent is required where the player is.
    enum class Consent { None, Accept, Ask };
    enum class Review { Close, Ask };
    enum class Outcome { Ok, Fail };

    static DeviceScript& Get();
    static DeviceScript ForPlayer();

    /// Takes the members of the drive tool's `set` command, of which `network` goes to `Http`. Throws `JsonError`, and
    /// changes nothing, when one is wrong.
    void Set(const Json& members);

    Rewarded rewarded = Rewarded::Pay;
    Interstitial interstitial = Interstitial::Close;
    Purchase purchase = Purchase::Complete;
    SignIn signIn = SignIn::Succeed;
    std::string userId = "player";
    Consent consent = Consent::None;
    Review review = Review::Close;
    Outcome backend = Outcome::Ok;
    Outcome fetch = Outcome::Ok;
    bool notificationsPermitted = true;
    /// Of one impression, by ad unit id or else by "interstitial", "rewarded" or "banner".
    OrderedMap<double> revenue{{"interstitial", 0.012}, {"rewarded", 0.02}, {"banner", 0.0005}};
    /// Empty for the machine's own.
    std::string deviceId;
    /// An object to fetch in place of the remote configuration file.
    std::optional<Json> remoteValues = Json::Map{};
    /// Somebody is at the desktop: addresses and pictures really open, and no call log is kept.
    bool hasPlayer = false;
};

} // namespace lanternook
