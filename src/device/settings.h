#pragma once

#include "engine/data/ordered_map.h"

#include <string>
#include <vector>

namespace lanternook {

class JsonFields;

/// Addresses, identifiers and tokens that belong to a release rather than to the code: content/settings.json, with the
/// player's own settings.json laid over it. docs/settings.md describes each one.
struct Settings {
    /// A ladder's ids are in the order of their price floors, highest first.
    struct AdUnits {
        std::string banner;
        std::string interstitial;
        std::string rewarded;
        std::string highFloorInterstitial;
        std::vector<std::string> interstitialLadder;
        std::vector<std::string> rewardedLadder;

        void Describe(JsonFields& fields);
    };

    /// What the local store calls a product (a text key) and asks for it.
    struct Listing {
        std::string titleKey;
        std::string price;

        void Describe(JsonFields& fields);
    };

    /// Read at first use; throws `ContentError` when the game's own file is wrong. Start-up may fill in what the files
    /// leave open, such as the address of the embedded server.
    static Settings& Get();

    /// Empty for an event that has none.
    std::string AttributionToken(const std::string& eventName) const;

    std::string contentServerUrl;
    std::string gameServerUrl;
    std::string remoteConfigFile;
    /// Of every web request, in seconds.
    int connectTimeoutSeconds = 5;
    int stallTimeoutSeconds = 20;
    /// Slower than this over the stall time-out, a request has stalled too.
    int slowestBytesPerSecond = 500;

    std::string shareUrl;
    std::string supportAddress;
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;

    std::string adminDeviceIds;
    std::string signInClientId;
    std::string attributionAppToken;
    OrderedMap<std::string> attributionEventTokens;
    /// By the number of daily games completed, in decimal.
    OrderedMap<std::string> attributionDailyTokens;

    AdUnits androidAdUnits;
    AdUnits iosAdUnits;

    std::string storeCurrency;
    OrderedMap<Listing> storeListings;

    void Describe(JsonFields& fields);
};

} // namespace lanternook
