/*
 * Builds the debug console's table and holds the actions behind its buttons. Number and switch
 * rows carry pointers straight into the settings that the game's systems read, so a change takes
 * effect without a further step here. The values in SROptions are different: they only wait there
 * until a button's function picks them up through the same Global<SROptions>() instance that the
 * table points into. The table keeps pointers and references, so whatever it names has to outlive
 * it.
 */
#include "game/services/admin/debug_options.h"

#include "engine/app/application.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/packages/package_cache.h"
#include "engine/scene/scene.h"
#include "game/collection_event/collection/collection_progress_manager.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/util/to_text.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/level_ui/goal_strip/goal_scroll_content_controller.h"
#include "game/level_ui/onboarding/tutorial_step.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/find/find_cat_controller.h"
#include "game/levels/hints/hint_controller.h"
#include "game/levels/picture/glide.h"
#include "game/levels/picture/scan_tour.h"
#include "game/levels/picture/sprite_pinch_zoom.h"
#include "game/levels/picture/sprite_swipe.h"
#include "game/levels/save/spent_in_play.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads_sdk/halvo_ads.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/admin/admin_overlays.h"

namespace lanternook {
namespace {

// Input typed for a later button press. In the number fields 0 stands for nothing typed, and the
// functions below rely on that.
struct SROptions {
    int Level = 0;
    int LevelId = 0;
    int HintAmount = 0;
    int RocketAmount = 0;
    int UnlimitedLifeAmount = 0;
    Languages Language = Languages::English;
    bool adminS3ServerUrl = false;
};

void Log(std::string_view text) {
    HalvoLog::Log(text, "SROptions");
}

// Also handed to LoadSectionInfo as its callback, so it takes no arguments and reads nothing from
// the typed options. Popups and the console are dealt with before the scene is replaced.
void LoadScene() {
    Popups().ClearPopupList();
    AdminController::HideConsole();
    Scene::Load("Game");
}

// Jumps to a level given by its number or by its id. The typed values are not cleared, so a second
// press uses them again.
void LoadLevel() {
    const SROptions& typed = Global<SROptions>();
    // True when exactly one of the two fields is filled. With Level 12 and LevelId 0 the level
    // becomes 12; with Level 0 and LevelId 340 the order is looked up from id 340. With both or
    // neither filled, the stored level stays and the scene is just loaded again.
    if ((typed.Level != 0) != (typed.LevelId != 0)) {
        // The level has to be stored first, because the calls after it work on the current level
        // and the current section and are not given a number.
        LevelPrefs::SetLevel(typed.Level != 0 ? typed.Level : SectionManager::GetLevelOrderFromLevelId(typed.LevelId));
        LevelPrefs::ForgetRunningLevel();
        AddressableLevelManager::LoadCurrentLevel();
        SectionManager::LoadSectionInfo(SectionManager::GetCurrentSection()->sectionOrder, LoadScene);
    }
    LoadScene();
}

// Sets the stock to the typed counts and does not add to it. Each exchange also puts the field
// back to 0, so pressing the button again without typing sets hints and rockets to 0 and ends up
// in the reset of unlimited life.
void UpdateInventory() {
    SROptions& typed = Global<SROptions>();
    StockPrefs::SetHintCount(std::exchange(typed.HintAmount, 0));
    StockPrefs::SetRocketCount(std::exchange(typed.RocketAmount, 0));
    SpentInPlayController::Forget();
    // A count of 0 cannot mean a duration of no minutes, so it selects the reset instead.
    if (const int minutes = std::exchange(typed.UnlimitedLifeAmount, 0); minutes != 0)
        UnlimitedLifeManager::SetUnlimitedLifeDuration(minutes);
    else
        UnlimitedLifeManager::ResetUnlimitedLifeDuration();
}

// The status is stored as a number, 1 for no ads and 0 for ads.
void SetNoAds(bool isOn) {
    MonetizationPrefs::SetNoAdStatus(isOn ? 1 : 0);
    Log(Format("No Ads Status : {}", isOn));
}

// The debugger may be absent, in which case the button does nothing. The same holds for hiding it.
void ShowAdsMonitor() {
    if (const auto monitor = HalvoAds::GetAdUnitStateDebugger())
        monitor->ShowOverlay();
}

void HideAdsMonitor() {
    if (const auto monitor = HalvoAds::GetAdUnitStateDebugger())
        monitor->HideOverlay();
}

// Stores the name of the chosen language and then asks the game to quit. Picking a language in the
// list alone changes only SROptions, so nothing happens until this runs.
void ChangeLanguage() {
    SettingsPrefs::SetAdminLanguage(ToText(Global<SROptions>().Language));
    Application::RequestQuit();
}

// The content server's addresses are worked out at every request, so only the cache needs to be told.
void AdminS3ServerUrlToggle() {
    bool& isOn = Global<SROptions>().adminS3ServerUrl;
    isOn = !isOn;
    SettingsPrefs::SetAdminS3ServerUrlStatus(isOn ? 1 : 0);
    PackageCache::Clear();
}

// Moves progress to the last entry of the reward list and marks every reward as unclaimed. With
// entries 10, 25 and 50 the progress becomes 50 and the flags 0, 1 and 2 are cleared.
void CompleteCollectionProgressToGiftbox() {
    const std::vector<int> thresholds = CollectionProgressManager::GetRewardProgressList();
    // Calling back() on an empty vector is undefined, so this return has to come before it.
    if (thresholds.empty()) {
        Log("CollectionProgressConfig has no reward progress entries.");
        return;
    }
    CollectionPrefs::SetCollectionRewardProgress(thresholds.back());
    for (int index = 0; index < std::ssize(thresholds); ++index)
        CollectionPrefs::SetClaimedCollectionReward(index, 0);
    Log(Format("Collection reward progress set to {}. Claimed flags reset.", thresholds.back()));
}

// Turns an enum setting into a list to choose from, where the position in the list is the enum's
// numeric value. The lambdas hold a reference to the setting, so it must live as long as the
// table.
template <class Enum>
DebugOption::Choice OneOf(Enum& value) {
    DebugOption::Choice choice{.names = {},
                               .get = [&value] { return static_cast<int>(value); },
                               .set = [&value](int index) { value = static_cast<Enum>(index); }};
    // Counts up from 0 and stops at the first value without a name. The enum's values therefore
    // have to run from 0 without gaps; with values 0, 1 and 3 the last would not be listed.
    for (int index = 0; !EnumName(static_cast<Enum>(index)).empty(); ++index)
        choice.names.push_back(ToText(static_cast<Enum>(index)));
    return choice;
}

constexpr DebugOption::Number TimeScale{.get = Time::GetScale, .set = Time::SetScale, .max = 2};
// Shown times 100 and stored divided by 100, so a scale of 1.5 reads as 150 and typing 80 stores
// 0.8.
constexpr DebugOption::Number HintScaleInHundredths{
    .get = [] { return HintController::HintTargetScale() * 100; },
    .set = [](float hundredths) { HintController::HintTargetScale() = hundredths / 100; }};

} // namespace

std::vector<DebugCategory> DebugOptions() {
    SROptions& typed = Global<SROptions>();
    // These have to be references. A copy would leave the table with pointers to locals that are
    // gone once the function returns.
    auto& swipe = SpriteSwipe::Tuning();
    auto& glide = BackgroundSmoothStep::Tuning();
    auto& goals = GoalScrollContentController::Tuning();
    auto& tutorial = TutorialTuning::Get();
    return {
        {"01. Most Used",
         {{"Level", &typed.Level},
          {"LevelId", &typed.LevelId},
          {"Load Level", LoadLevel},
          {"Toggle Objective Click Areas", AdminController::ToggleObjectiveClickAreas},
          {"Set Time Scale", TimeScale}}},
        {"02. Inventory",
         {{"Hint", &typed.HintAmount},
          {"Rocket", &typed.RocketAmount},
          {"Unlimited Life", &typed.UnlimitedLifeAmount},
          {"Update", UpdateInventory}}},
        {"03. Input",
         {{"Momentum Movement Active", &swipe.momentumMovementActive},
          {"Background Smooth Step Sensitivity", &glide.sensitivity},
          {"Background Smooth Step Duration", &glide.duration},
          {"Background Smooth Step Ease", OneOf(glide.ease)},
          {"Release Magnitude Limit", &swipe.releaseMagnitudeLimit},
          {"Swipe Coefficient", &swipe.swipeCoefficient},
          {"Swipe Threshold", &swipe.swipeThreshold},
          {"Reference Dpi", &swipe.referenceDpi},
          {"MinDpiScale", &swipe.minDpiScale},
          {"Zoom Sensitivity", &SpriteScrollWheelZoom::ZoomSensitivity()},
          {"Wrong Move Time Threshold In Seconds", &GlimmerlyFindCatController::WrongMoveTimeThresholdInSeconds()},
          {"Hint Target Scale", HintScaleInHundredths}}},
        {"04. Objective Scroll",
         {{"Scroll Close Gap Duration", &goals.closeGapDuration},
          {"Scroll Close Gap Ease", OneOf(goals.closeGapEase)}}},
        {"05. Ads",
         {{"Activate No Ads", [] { SetNoAds(true); }},
          {"Deactivate No Ads", [] { SetNoAds(false); }},
          {"Show Mediation Debugger", ShowMediationDebugger},
          {"Show HalvoAds Monitor", ShowAdsMonitor},
          {"Hide HalvoAds Monitor", HideAdsMonitor}}},
        {"06. Utility",
         {{"Background Scan Speed", &ScanTour::Tuning().backgroundScanSpeed},
          {"Language", OneOf(typed.Language)},
          {"ChangeLanguage", ChangeLanguage},
          {"AdminS3ServerUrlToggle", AdminS3ServerUrlToggle},
          {"Clear Downloaded Levels", AddressableLevelManager::ClearDownloadedLevels}}},
        {"07. Tutorial",
         {{"Zoom Tutorial Circle Delay", &tutorial.circleShowDelay},
          {"Swipe Tutorial Start Delay", &tutorial.swipeTutorialStartDelay},
          {"Zoom Tutorial Tap Threshold", &tutorial.zoomTutorialTapThreshold}}},
        {"08. Collection", {{"Complete to Next Giftbox (50 win)", CompleteCollectionProgressToGiftbox}}},
    };
}

} // namespace lanternook
