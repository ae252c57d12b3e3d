/*
 * Gives each service accessor of Device its local implementation. The accessors share one
 * template, which keeps a single instance for each service class, so state such as a notification
 * schedule or a store account is the same for every caller.
 */
#include "device/device.h"

#include "device/local/local_ads.h"
#include "device/local/local_attribution.h"
#include "device/local/local_backend.h"
#include "device/local/local_info.h"
#include "device/local/local_notifications.h"
#include "device/local/local_outward.h"
#include "device/local/local_store.h"
#include "engine/core/global.h"

namespace lanternook {
namespace {

// Owner is a local type of a function template, so each Service has an Owner of its own and two
// services can't share an entry in Global.
template <class Service>
Service& Local() {
    struct Owner {
        // The shared pointer in the Owner keeps the service alive. Callers get a plain reference
        // and own nothing.
        std::shared_ptr<Service> service = New<Service>();
    };
    return *Global<Owner>().service;
}

} // namespace

// DerivedId also comes through here, so it sees the same id as the game does.
DeviceInfo& Device::Info() {
    return Local<LocalInfo>();
}

Vibrator& Device::Haptics() {
    return Local<LocalVibrator>();
}

NotificationCenter& Device::Notifications() {
    return Local<LocalNotifications>();
}

BackendService& Device::Backend() {
    return Local<LocalBackend>();
}

AnalyticsService& Device::Analytics() {
    return Local<LocalAnalytics>();
}

RemoteConfigService& Device::RemoteConfig() {
    return Local<LocalRemoteConfig>();
}

CrashService& Device::Crashes() {
    return Local<LocalCrashes>();
}

PushService& Device::Push() {
    return Local<LocalPush>();
}

AttributionService& Device::Attribution() {
    return Local<LocalAttribution>();
}

SocialService& Device::Social() {
    return Local<LocalSocial>();
}

SignInService& Device::SignIn() {
    return Local<LocalSignIn>();
}

AdMediation& Device::Ads() {
    return Local<LocalAds>();
}

OnlineServices& Device::Online() {
    return Local<LocalOnlineServices>();
}

StoreService& Device::Store() {
    return Local<LocalStore>();
}

ReviewService& Device::Review() {
    return Local<LocalReview>();
}

ShareSheet& Device::Share() {
    return Local<LocalShareSheet>();
}

AddressOpener& Device::Opener() {
    return Local<LocalOpener>();
}

} // namespace lanternook
