/*
 * Runs the loading screen until the "Game" scene takes over. OnCreate builds the services, then
 * waits for the backend's event, or goes on at once if the answer is already there. OnBackendReady
 * starts the bar's first stretch, which takes a fixed time, and the level preload, which sets a
 * flag when it ends. After that stretch a routine checks the flag and the ads in each frame, then
 * runs the last stretch, whose end loads the scene.
 */
#include "app/service_locator_initializer.h"
#include "engine/app/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/world/particles.h"
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/daily/daily_game/daily_game_notification_manager.h"
#include "game/daily/daily_quest/daily_quest_manager.h"
#include "game/daily/daily_task/daily_task_manager.h"
#include "game/daily/fortune_wheel/fortune_wheel_manager.h"
#include "game/foundation/constants.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/util/to_text.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/monetization/offers/starter_pack_logic_manager.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/backend/business_intelligence_manager.h"
#include "game/services/backend/facebook_manager.h"
#include "game/services/backend/firebase_manager.h"

namespace lanternook {
namespace {

constexpr float BarStartWidth = 45;
// Where the bar rests while the levels or the ads are still on their way.
constexpr float BarWaitingWidth = 685;
constexpr float BarFullWidth = 745;

void Log(std::string_view message) {
    HalvoLog::Log(message, "Loader");
}

void StartTimedFeatures() {
    StarterPackLogicManager::Initialize();
    DailyGameNotificationManager::Initialize();
    FortuneWheelManager::Initialize();
    DailyQuestManager::Initialize();
    DailyTaskManager::Initialize();
    HardLevelEventManager::Initialize();
}

/// Sets the loading screen's decoration going.
class LoadingBaker final : public Component {
public:
    void Bake() {
        for (const Ref<ParticleSystem>& particles : _particles)
            particles->Play();
    }

private:
    void Describe(Fields& fields) override { fields("particles", _particles); }

    std::vector<Ref<ParticleSystem>> _particles;
};

/// The first thing that runs. It has the services built, fills its bar once the backend has answered, and gives way to
/// the game when the level and the ads are ready.
class LoaderScript final : public Component {
    // Nothing else in this class sets these references, and OnCreate uses them without a null
    // check, so the scene has to supply them.
    void Describe(Fields& fields) override {
        fields("progressBar", _progressBar);
        fields("loadingInfoText", _loadingInfoText);
        fields("progressBarPercantageText", _progressBarPercantageText);
        fields("serviceLocatorInitializer", _serviceLocatorInitializer);
        fields("bgImage", _bgImage);
        fields("loadingBaker", _loadingBaker);
    }

    void OnCreate() override {
        Application::SetTargetFrameRate(120);
        _bgImage->SetColor(BackgroundTint(White));
        _loadingBaker->Bake();
        // Has to come before the font lookup below, which needs the FontManager registered in
        // here.
        _serviceLocatorInitializer->Initialize();
        Service<FontManager>().SetTextFontProperties(*_loadingInfoText);
        _loadingInfoText->SetKey("loadingTextKey");

        AdminController::Initialize();
        FirebaseAdjustBusinessIntelligenceManager::Initialize();
        // Either event will do, whichever comes first; OnBackendReady turns the other away.
        GlobalBus().Subscribe<RemoteConfigInitializedEvent>(Bind(&LoaderScript::OnBackendReady));
        GlobalBus().Subscribe<FirebaseInitializedEvent>(Bind(&LoaderScript::OnBackendReady));
        // The backend may have answered already, and then neither event comes again.
        if (FirebaseManager::HasRemoteConfigManager())
            OnBackendReady();
    }

    void OnBackendReady() {
        // Sets the flag and reads its old value in one step: the first call finds false and goes
        // on, a later one finds true and leaves, so there is one bar and one preload.
        if (std::exchange(_isGameInitialized, true))
            return;
        Log("Loader initialization started");
        StartProgressBar();
        FacebookManager::Initialize();
        AddressableLevelManager::ClearDownloadedLevelsCache();
        // The game's scene knows what to do about a level that could not be loaded.
        AddressableLevelManager::PreloadLevelDataAtLoader(Bind(&LoaderScript::OnLevelsPreloaded),
                                                          Bind([this] { _levelsPreloaded = true; }));
        StartTimedFeatures();
    }

    void OnLevelsPreloaded() {
        _levelsPreloaded = true;
        Log("Loader levels preloaded");
    }

    void StartProgressBar() {
        Log("Loader progress animation started");
        _progressBar->SetWidth(BarStartWidth);
        // WaitUntilReady starts only from this completion, so the two fills never work on the
        // bar's width at once, and the screen stays for at least these 2 seconds.
        FillBar(BarWaitingWidth, 2).OnComplete(Bind([this] {
            Log("Loader progress animation completed");
            StartRoutine(WaitUntilReady());
        }));
    }

    Routine WaitUntilReady() {
        // The frame comes before the test, so even a loader that has everything ready waits for
        // one frame.
        do {
            co_await NextFrame{};
            LogWaiting();
        } while (!_levelsPreloaded || !AdManager::IsInitialized());
        FillBar(BarFullWidth, 0.15f).OnComplete([] { Scene::Load("Game"); });
    }

    void LogWaiting() {
        // Runs in each frame of the wait but logs about once a second: a line at 3.2 s sets the
        // limit to 4.2 s, and calls before that return. The limit starts at 0, so the first call
        // logs.
        if (Time::Elapsed(Clock::Unscaled) < _loaderWaitLogTime)
            return;
        _loaderWaitLogTime = Time::Elapsed(Clock::Unscaled) + 1;
        Log(Format("Loader waiting. levelsPreloaded: {}, AdManager.isInitialized: {}", ToText(_levelsPreloaded),
                   ToText(AdManager::IsInitialized())));
    }

    // Unscaled, because the consent form stops game time.
    Tween FillBar(float width, float duration) {
        return _progressBar->SizeTo({width, _progressBar->SizeDelta().y}, duration)
            .On(Clock::Unscaled)
            .OnUpdate(Bind(&LoaderScript::ShowPercentage));
    }

    void ShowPercentage() {
        // The width loses its fraction and is then divided as a whole number: 45 / 7 gives 6, 685
        // / 7 gives 97, and 745 / 7 gives 106, which the clamp cuts to 100.
        const int percent = std::clamp(static_cast<int>(_progressBar->SizeDelta().x) / 7, 0, 100);
        _progressBarPercantageText->SetText(Format("{}%", percent));
    }

    Ref<Node> _progressBar;
    Ref<ZorlaTMPText> _loadingInfoText;
    Ref<ZorlaTMPText> _progressBarPercantageText;
    Ref<ServiceLocatorInitializer> _serviceLocatorInitializer;
    Ref<Image> _bgImage;
    Ref<LoadingBaker> _loadingBaker;

    bool _isGameInitialized = false;
    // True once the preload has ended, in failure too; otherwise a failed download would hold the
    // player on this screen for good.
    bool _levelsPreloaded = false;
    double _loaderWaitLogTime = 0;
};

const ComponentTypes<LoadingBaker, LoaderScript> Types;

} // namespace
} // namespace lanternook
