/*
 * Fills the service locator in one pass and then starts the listeners that rely on it. Most
 * services are created here through RegisterNew, while the game loop, the object creator and the
 * coroutine manager already live in the scene and are only handed over. The online services are
 * started on the way and answer in a later frame through StartStore, which then sets up purchases.
 */
#include "app/service_locator_initializer.h"

#include "engine/core/console.h"
#include "engine/scene/fields.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/feedback_listeners.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/runtime/mono_object_creator.h"
#include "game/foundation/runtime/resources_manager.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/foundation/startup/lod_manager.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/views/reward_properties.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads/interstitial_interval_manager.h"
#include "game/monetization/banner/banner_area_object.h"
#include "game/monetization/purchases/iap_event_listener.h"
#include "game/monetization/purchases/iap_manager.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/sign_in_manager.h"
#include "game/services/analytics/log_manager.h"
#include "game/services/analytics/logger.h"
#include "game/services/backend/adjust_manager.h"
#include "game/services/backend/firebase_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<ServiceLocatorInitializer> Types;

// Type is what the service is looked up by, Implementation what is built:
// RegisterNew<IPopupManager, PopupManager>() makes a PopupManager that callers find as
// IPopupManager. With one argument the two are the same.
template <class Type, class Implementation = Type>
void RegisterNew() {
    // Decided at compile time: engine objects have to be made with New, while plain classes need
    // only a shared pointer.
    if constexpr (std::is_base_of_v<Object, Implementation>)
        ServiceLocator::Register<Type>(New<Implementation>());
    else
        ServiceLocator::Register<Type>(std::make_shared<Implementation>());
}

// Gathers both ways to fail, the service's own error and an exception from IAPManager, into one
// logged message. The game goes on without the store in either case.
void StartStore(const ServiceResult& online) {
    std::string error = online.error;
    try {
        if (online.Succeeded())
            IAPManager::Initialize();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!error.empty())
        Console::Error("The online services failed to initialise: " + error);
}

} // namespace

void ServiceLocatorInitializer::Initialize() {
    ServiceLocator::Initialize();
    RegisterNew<ResourcesManager>();
    RegisterNew<EventBus>();
    FirebaseManager::Initialize();
    RegisterNew<AdjustManager>();
    // Lock turns a reference to a component of the scene into the pointer that Register takes, so
    // the scene must have filled these three references before this runs.
    ServiceLocator::Register<GameLoop>(_gameLoop.Lock());
    ServiceLocator::Register<MonoObjectCreator>(_gameObjectCreator.Lock());
    ServiceLocator::Register<CoroutineManager>(_coroutineManager.Lock());
    RegisterNew<LODManager>();
    ScreenRotationManager::Initialize();
    RegisterNew<IPopupManager, PopupManager>();
    SectionManager::Initialize();
    RegisterNew<AudioManager>();
    RegisterNew<FontManager>();
    RegisterNew<IHapticManager, AndroidHapticManager>();
    RegisterNew<ILogger, FirebaseLogger>();
    // Built by hand because RegisterNew passes no constructor arguments.
    ServiceLocator::Register<AdManager>(New<AdManager>(_bannerAreaObject));
    RegisterNew<GameNotificationsManager>();
    // The answer never comes inside this call, so StartStore finds the services registered further
    // down in place as well.
    Device::Online().Start(&StartStore);
    RegisterNew<RewardAnimationPropertiesManager>();
    RegisterNew<RequestManager>();
    RegisterNew<SignInManager>();
    RegisterNew<ToastMessageController>();

    // These follow the last registration in this function, so each can look up whatever was
    // registered above.
    RewardController::Initialize();
    AudioManagerEventListener::Initialize();
    HapticManagerEventListener::Initialize();
    InterstitialIntervalManager::Initialize();
    LogManager::Initialize();
    IAPEventListener::Initialize();
}

void ServiceLocatorInitializer::Describe(Fields& fields) {
    fields("gameObjectCreator", _gameObjectCreator);
    fields("gameLoop", _gameLoop);
    fields("coroutineManager", _coroutineManager);
    fields("bannerAreaObject", _bannerAreaObject);
}

} // namespace lanternook
