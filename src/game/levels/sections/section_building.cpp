// How `SectionManager` makes its lists from remote configuration.

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/events/level_events.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/sections/level_entry.h"
#include "game/levels/sections/section_assets.h"
#include "game/levels/sections/section_lists.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/services/analytics/log_manager.h"

#include <limits>

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;

constexpr int FirstEpicSectionId = 100000;
/// A legendary section of this many levels is the endless loop.
constexpr int OpenEndedLevelCount = 1000;

/// What the lists were last built from after a fetch. The first fetch always differs.
struct Fetched {
    std::string sections;
    std::optional<int> epicCount;
    /// A new order would have moved the player off a level whose win is still owed; the move waits for the win.
    bool isMoveWaiting = false;
};

/// Members of `section_parameters` are named by their orders, "1" to "n".
bool IsOrderName(std::string_view name) {
    const std::optional<int> order = ParseInt(name);
    return order && *order >= 1 && std::to_string(*order) == name;
}

/// How many sections there are: one for each member named by an order. A member named otherwise is ignored, with a
/// warning when `warn` says so: one for them all, however many there are.
std::size_t SectionCount(bool warn) {
    std::size_t count = 0;
    std::size_t ignored = 0;
    const std::string* firstIgnored = nullptr;
    for (const auto& [name, config] : Remote().SectionParameters) {
        if (IsOrderName(name))
            ++count;
        else if (++ignored == 1)
            firstIgnored = &name;
    }
    if (warn && ignored == 1)
        HalvoLog::WarningLog(
            Format("Remote Config Error: section_parameters has a member \"{}\" that is no section's order, so it is "
                   "ignored",
                   *firstIgnored),
            "RemoteConfig");
    else if (warn && ignored > 1)
        HalvoLog::WarningLog(Format("Remote Config Error: section_parameters has {} members that are no section's "
                                    "order, the first named \"{}\", so they are ignored",
                                    ignored, *firstIgnored),
                             "RemoteConfig");
    return count;
}

/// The members named "1" to `count`, in that order. The first order without a member ends the list.
std::vector<const SectionEntryConfig*> OrderedSections(const OrderedMap<SectionEntryConfig>& members,
                                                       std::size_t count) {
    std::vector<const SectionEntryConfig*> sections;
    for (std::size_t order = 1; order <= count; ++order) {
        const SectionEntryConfig* const config = members.Find(std::to_string(order));
        if (!config)
            break;
        sections.push_back(config);
    }
    return sections;
}

std::vector<const SectionEntryConfig*> BuiltInSections() {
    const OrderedMap<SectionEntryConfig>& builtIn = RemoteValues::BuiltIn().SectionParameters;
    return OrderedSections(builtIn, builtIn.size());
}

/// Whether the player may be moved to another level now: not while the win of this one is still to be paid.
bool MayMovePlayer() {
    if (!SaveLoadSystem::HoldsUnpaidWin())
        return true;
    Global<Fetched>().isMoveWaiting = true;
    return false;
}

void WarnOnce(const std::string& message) {
    if (Global<SectionLists>().buildWarnings.insert(message).second)
        HalvoLog::WarningLog(message, "RemoteConfig");
}

/// Level ids count from 1.
bool NamesALevel(const LevelEntry& entry) {
    return entry.id.value_or(0) > 0;
}

/// The built-in list that stands in for a level the game cannot have: the new level system's or the sections'.
void ChooseBuiltInLevels() {
    const RemoteValues& builtIn = RemoteValues::BuiltIn();
    std::vector<LevelEntry> entries;
    if (SectionManager::IsNewLevelLogicEnable())
        entries = ParseLevelEntries(builtIn.NewLevelSystemConfig.Section.Levels);
    else
        for (std::size_t order = 1;
             const SectionEntryConfig* config = builtIn.SectionParameters.Find(std::to_string(order)); ++order)
            std::ranges::move(ParseLevelEntries(config->Levels), std::back_inserter(entries));
    std::vector<int>& ids = Global<SectionLists>().builtInLevelIds;
    ids.clear();
    for (const LevelEntry& entry : entries)
        ids.push_back(entry.id.value_or(1));
}

void AddNormalSection(const SectionEntryConfig& config) {
    SectionLists& lists = Global<SectionLists>();
    // A section whose list is missing has no levels, rather than one that cannot be read.
    const std::vector<LevelEntry> entries =
        config.Levels.empty() ? std::vector<LevelEntry>() : ParseLevelEntries(config.Levels);
    Section section{.sectionOrder = SectionManager::GetTotalSectionCount() + 1,
                    .sectionId = config.SectionId,
                    .sectionStartLevel = lists.totalLevel + 1,
                    .totalLevelCount = static_cast<int>(entries.size()),
                    .hardLevelIdList = HardLevelIds(entries)};

    for (const LevelEntry& entry : entries) {
        section.levelIds[++lists.totalLevel] = NamesALevel(entry) ? *entry.id : 0;
        if (!NamesALevel(entry))
            WarnOnce(Format("Remote Config Error: level {} is \"{}\", which names no level, so the built-in level {} "
                            "serves",
                            lists.totalLevel, entry.text, BuiltInLevelId(lists.totalLevel)));
        if (entry.id)
            section.levelVariantIds.emplace(*entry.id, entry.variant);
        else
            LogManager::LogException(
                std::runtime_error("[SectionManager] Failed to parse level variant id: " + entry.text));
    }
    section.sectionFinishLevel = lists.totalLevel + 1;
    lists.normal.push_back(std::make_shared<Section>(std::move(section)));
}

void BuildLegendarySections() {
    SectionLists& lists = Global<SectionLists>();
    lists.totalLegendaryLevel = 0;
    int start = lists.totalLevel + 1;
    for (const auto& [name, config] : Remote().LegendarySectionParameter) {
        const int count = std::clamp(config.Progress, 0, std::numeric_limits<int>::max() - start);
        lists.legendary.push_back(std::make_shared<Section>(Section{
            .sectionOrder = SectionManager::GetTotalLegendarySectionCount() + 1,
            .sectionId = config.SectionId,
            .sectionStartLevel = start,
            .sectionFinishLevel = start + count,
            .totalLevelCount = count,
            .isLegendary = true,
            .legendaryStartLevel = start - lists.totalLevel,
        }));
        start += count;
        if (count < OpenEndedLevelCount)
            lists.totalLegendaryLevel += count;
    }
}

void BuildEpicSections() {
    std::vector<SectionPtr>& epic = Global<SectionLists>().epic;
    epic.clear();
    for (int order = 0; order < Remote().TotalEpicCatCount; ++order)
        epic.push_back(
            std::make_shared<Section>(Section{.sectionOrder = order, .sectionId = FirstEpicSectionId + order}));
    SectionAssets::SetInitialEpicSectionInfo();
}

void ClearSections() {
    SectionLists& lists = Global<SectionLists>();
    lists.normal.clear();
    lists.legendary.clear();
    lists.totalLevel = 0;
    ChooseBuiltInLevels();
}

/// A list without a single level would leave the player nowhere, so the built-in one serves in its place.
const SectionEntryConfig& NewLevelSystemSection() {
    const SectionEntryConfig& fetched = Remote().NewLevelSystemConfig.Section;
    if (std::ranges::any_of(ParseLevelEntries(fetched.Levels), NamesALevel))
        return fetched;
    HalvoLog::WarningLog(
        Format("Remote Config Error: new_level_system_parameter has no levels in \"{}\", so the built-in list serves",
               fetched.Levels),
        "RemoteConfig");
    return RemoteValues::BuiltIn().NewLevelSystemConfig.Section;
}

void BuildNewLevelSystem() {
    ClearSections();
    AddNormalSection(NewLevelSystemSection());
    SectionAssets::SetInitialNewLevelSystemSectionInfo();
    Prefs::SetNewLevelSystemPlayedStatus(1);
}

/// Orders with a gap would leave the levels after it unknown, and sections without a single level would leave the
/// player nowhere, so the built-in sections serve in their place.
void BuildSections() {
    ClearSections();
    const std::size_t count = SectionCount(/*warn=*/true);
    std::vector<const SectionEntryConfig*> sections = OrderedSections(Remote().SectionParameters, count);
    if (sections.size() < count) {
        LogManager::LogException(
            std::out_of_range(Format("[SectionManager] section_parameters has no member \"{}\"", sections.size() + 1)));
        sections = BuiltInSections();
    }
    for (const SectionEntryConfig* const config : sections)
        AddNormalSection(*config);
    if (SectionManager::TotalLevel() == 0) {
        WarnOnce("Remote Config Error: section_parameters has no levels, so the built-in sections serve");
        ClearSections();
        for (const SectionEntryConfig* const config : BuiltInSections())
            AddNormalSection(*config);
    }
    BuildLegendarySections();
}

/// The new level system counts on for ever, so a player who comes back from it may stand past the last normal level.
void LeaveNewLevelSystem() {
    if (!Prefs::IsNewLevelSystemPlayed() || !MayMovePlayer())
        return;
    const int furthest = std::max(SectionManager::TotalLevel() - 1, 1);
    if (Prefs::GetLevel() >= furthest)
        Prefs::SetLevel(furthest);
    Prefs::SetNewLevelSystemPlayedStatus(0);
}

/// The level count is learnt only once the player may be moved by it, so that a waiting move is made later.
void PlacePlayer() {
    const int totalLevel = SectionManager::TotalLevel();
    if (Prefs::IsTotalLevelUpdate(totalLevel) && !MayMovePlayer())
        return;
    if (Prefs::IsTotalLevelUpdate(totalLevel))
        Prefs::SetTotalLevelUpdatePrefs(totalLevel);
    Prefs::SetLevelCountUpdate(totalLevel);
}

void PlacePlayerAndLoadAssets() {
    PlacePlayer();
    SectionAssets::SetInitialSectionInfo();
    SectionAssets::SetInitialLegendarySectionInfo();
}

void RepointPreviousSection() {
    SectionLists& lists = Global<SectionLists>();
    if (!lists.previousSection)
        return;
    const int id = lists.previousSection->sectionId;
    if (const auto normal = std::ranges::find(lists.normal, id, &Section::sectionId); normal != lists.normal.end())
        lists.previousSection = *normal;
    else if (const SectionPtr legendary = SectionManager::GetLegendarySectionWithSectionId(id))
        lists.previousSection = legendary;
}

void DownloadNewLevelsSections() {
    if (SectionManager::HasNewNormalGames())
        SectionManager::LoadSectionInfo(SectionManager::FindSectionByLevel(Prefs::GetNormalLevel())->sectionOrder + 1);
}

// The built-in values cannot tell whether this player is on the new level system, so nobody leaves it here.
void OnRemoteConfigInitialized() {
    Global<SectionLists>().isNewLevelLogicEnable = Remote().NewLevelSystemConfig.IsActive;
    if (SectionManager::IsNewLevelLogicEnable()) {
        BuildNewLevelSystem();
    } else {
        BuildSections();
        PlacePlayerAndLoadAssets();
    }
    BuildEpicSections();
}

void OnRemoteConfigFetchCompleted() {
    Global<SectionLists>().isNewLevelLogicEnable = Remote().NewLevelSystemConfig.IsActive;
    Fetched& fetched = Global<Fetched>();
    if (std::exchange(fetched.epicCount, Remote().TotalEpicCatCount) != Remote().TotalEpicCatCount)
        BuildEpicSections();

    const std::string sections = ToJson(Remote().SectionParameters);
    if (std::exchange(fetched.sections, sections) == sections)
        return;
    if (SectionManager::IsNewLevelLogicEnable()) {
        BuildNewLevelSystem();
        return;
    }
    BuildSections();
    LeaveNewLevelSystem();
    PlacePlayerAndLoadAssets();
    RepointPreviousSection();
    DownloadNewLevelsSections();
}

} // namespace

void SectionManager::Initialize() {
    GlobalBus().Subscribe<LevelCreatedEvent>([] { DownloadNextSections(*GetCurrentSection()); });
    GlobalBus().Subscribe<RemoteConfigInitializedEvent>(OnRemoteConfigInitialized);
    GlobalBus().Subscribe<RemoteConfigFetchCompleteEvent>(OnRemoteConfigFetchCompleted);
    SectionAssets::SetUnknownCatSprite();
}

void SectionManager::MovePlayerAfterOwedWin() {
    if (!std::exchange(Global<Fetched>().isMoveWaiting, false) || IsNewLevelLogicEnable())
        return;
    LeaveNewLevelSystem();
    PlacePlayer();
}

void SectionManager::SetHardLevelList(int seed) {
    std::vector<int>& levels = Global<SectionLists>().hardLevels;
    levels.clear();
    const std::size_t count = SectionCount(/*warn=*/false);
    std::vector<const SectionEntryConfig*> sections = OrderedSections(Remote().SectionParameters, count);
    // Where the orders have a gap the built-in sections are played, and so are their hard levels.
    if (sections.size() < count)
        sections = BuiltInSections();
    for (const SectionEntryConfig* const config : sections)
        std::ranges::copy(HardLevelIds(ParseLevelEntries(config->Levels)), std::back_inserter(levels));
    Random(seed).Shuffle(levels);
}

} // namespace lanternook
