#pragma once

namespace lanternook {

class AddressOpener;
class AdMediation;
class AnalyticsService;
class AttributionService;
class BackendService;
class CrashService;
class DeviceInfo;
class NotificationCenter;
class OnlineServices;
class PushService;
class RemoteConfigService;
class ReviewService;
class ShareSheet;
class SignInService;
class SocialService;
class StoreService;
class Vibrator;

/// The way to everything that a phone and its vendors supply; include the header of the service you use. Whatever a
/// service answers through a callback comes on the main thread in a later frame, never inside the call, and also at
/// time scale 0. A call before a service has started, or after its start failed, is harmless.
///
/// `device/local` implements all of it for the desktop, and is the only folder that a port replaces.
class Device {
public:
    static DeviceInfo& Info();
    static Vibrator& Haptics();
    static NotificationCenter& Notifications();

    static BackendService& Backend();
    static AnalyticsService& Analytics();
    static RemoteConfigService& RemoteConfig();
    static CrashService& Crashes();
    static PushService& Push();
    static AttributionService& Attribution();
    static SocialService& Social();
    static SignInService& SignIn();

    static AdMediation& Ads();
    static OnlineServices& Online();
    static StoreService& Store();

    static ReviewService& Review();
    static ShareSheet& Share();
    static AddressOpener& Opener();
};

} // namespace lanternook
