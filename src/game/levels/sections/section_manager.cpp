/*
 * Answers questions about levels and sections from one shared `SectionLists`, which holds the
 * section lists, the totals and the sets of replaced ids. An order becomes a level id in steps: it
 * is folded into the normal range, its entry is read from the section that holds it, and the
 * built-in list steps in if that id cannot be used. The replace methods only add ids to a set, so
 * the next `GetLevelId` call sees the change. Section lookups hand out shared pointers to the
 * listed records, while `EmptySection` makes a new one.
 */
#include "game/levels/sections/section_manager.h"

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/levels/sections/section_lists.h"
#include "game/monetization/ads_sdk/halvo_log.h"

#include <algorithm>

namespace lanternook {
namespace {

/// The orders before it teach the game, and are not worth playing twice.
constexpr int FirstReplayedOrder = 4;

SectionLists& Lists() {
    return Global<SectionLists>();
}

// The signed size keeps the comparison correct for a negative index, which gives null like an
// index past the end.
SectionPtr At(const std::vector<SectionPtr>& sections, int index) {
    return index >= 0 && index < std::ssize(sections) ? sections[index] : nullptr;
}

SectionPtr FindIn(const std::vector<SectionPtr>& sections, auto isWanted) {
    const auto found = std::ranges::find_if(sections, [&](const SectionPtr& section) { return isWanted(*section); });
    return found == sections.end() ? nullptr : *found;
}

/// The normal order that a later order of a list of `totalLevel` orders replays.
int Replayed(int levelOrder, int totalLevel) {
    const int first = SectionManager::IsNewLevelLogicEnable() ? 1 : FirstReplayedOrder;
    // The order itself is the seed, so a replay needs no stored state and an order gives the same
    // result whenever it is asked for with the same total.
    const auto draw = [first, totalLevel](int seed) { return Random(seed).Int(first, totalLevel); };
    const int replayed = draw(levelOrder);
    // A draw equal to that of the order before is swapped for the draw two orders back. If orders
    // 200, 201 and 202 draw 9, 5 and 5, order 202 replays 9.
    return replayed == draw(levelOrder - 1) ? draw(levelOrder - 2) : replayed;
}

/// The id that the order's entry names, 0 when it names none, and 1 when no section holds the order.
int ListedLevelId(int normalOrder) {
    const SectionPtr section = SectionManager::FindNormalSectionByLevel(normalOrder);
    return section ? section->levelIds.at(normalOrder) : 1;
}

// The sets hold listed ids and not orders, so one replaced id affects every order whose entry
// names it.
bool IsStandIn(int listedId) {
    return listedId == 0 || Lists().missingLevelIds.contains(listedId) || Lists().keptBackLevelIds.contains(listedId);
}

/// The listed id of the order when the built-in level can play in its place, and nothing when it already does.
std::optional<int> Replaceable(int normalOrder) {
    const int listed = ListedLevelId(normalOrder);
    // Without a section the listed id is just the fallback 1, and recording it would replace the
    // real level 1 wherever it is listed. When the built-in id equals the listed one, a swap would
    // change nothing.
    if (IsStandIn(listed) || !SectionManager::FindNormalSectionByLevel(normalOrder) ||
        BuiltInLevelId(normalOrder) == listed)
        return std::nullopt;
    return listed;
}

/// Lets the built-in level of its order stand in for a listed level, among `replaced`, and says why.
void ReplaceLevel(int levelOrder, std::set<int>& replaced, std::string_view why) {
    const int normalOrder = SectionManager::ResolveUnifiedLevel(levelOrder);
    const std::optional<int> listed = Replaceable(normalOrder);
    if (!listed)
        return;
    replaced.insert(*listed);
    // The format text arrives as a parameter, so it is checked only when it runs. It may use up to
    // three placeholders, filled with the order, the listed id and the built-in id.
    HalvoLog::WarningLog(fmt::format(fmt::runtime(why), normalOrder, *listed, BuiltInLevelId(normalOrder)),
                         "Addressable");
}

} // namespace

// Folds by the length of the built-in list, which need not equal `TotalLevel`. With 50 ids, order
// 30 takes the entry at index 29, while order 60 is first replaced by a draw limited by 50. An
// order below 1 gives id 1.
int BuiltInLevelId(int normalOrder) {
    const std::vector<int>& ids = Lists().builtInLevelIds;
    const int total = static_cast<int>(ids.size());
    const int order = normalOrder <= total ? normalOrder : Replayed(normalOrder, total);
    return order >= 1 && order <= total ? ids[order - 1] : 1;
}

int SectionManager::TotalLevel() {
    return Lists().totalLevel;
}

int SectionManager::TotalLegendaryLevel() {
    return Lists().totalLegendaryLevel;
}

bool SectionManager::IsNewLevelLogicEnable() {
    return Lists().isNewLevelLogicEnable;
}

SectionManager::NewLevelsNews& SectionManager::News() {
    return Lists().news;
}

// With 500 normal levels, order 620 may replay order 37. If the entry of 37 names id 812, the
// result is 812, or the built-in id for order 37 once 812 is in one of the sets.
int SectionManager::GetLevelId(int levelOrder) {
    const int normalOrder = ResolveUnifiedLevel(levelOrder);
    const int listed = ListedLevelId(normalOrder);
    return IsStandIn(listed) ? BuiltInLevelId(normalOrder) : listed;
}

void SectionManager::ReplaceMissingLevel(int levelOrder) {
    ReplaceLevel(levelOrder, Lists().missingLevelIds,
                 "The content server has no sound level {} \"{}\", so the built-in level {} serves");
}

void SectionManager::ReplaceKeptBackLevel(int levelOrder) {
    ReplaceLevel(levelOrder, Lists().keptBackLevelIds,
                 "No package came for level {} \"{}\", so the built-in level {} serves this time");
}

void SectionManager::AskAgainForKeptBackLevels() {
    // The ids in `missingLevelIds` stay, so levels that the content server lacks keep their
    // replacement.
    Lists().keptBackLevelIds.clear();
}

std::string SectionManager::GetLevelIdString(int levelOrder) {
    return CheckVariantLevels(levelOrder);
}

std::string SectionManager::CheckVariantLevels(int levelOrder) {
    return std::to_string(GetLevelId(levelOrder));
}

int SectionManager::ResolveUnifiedLevel(int levelOrder) {
    return levelOrder <= TotalLevel() ? levelOrder : Replayed(levelOrder, TotalLevel());
}

// Searches the listed ids alone, so a built-in id that no section lists gives the last normal
// order. If an id is listed twice, the first section that has it wins.
int SectionManager::GetLevelOrderFromLevelId(int levelId) {
    for (const SectionPtr& section : Lists().normal)
        for (const auto& [order, id] : section->levelIds)
            if (id == levelId)
                return order;
    return TotalLevel();
}

SectionPtr SectionManager::FindSectionByLevel(int levelOrder) {
    if (SectionPtr normal = FindNormalSectionByLevel(levelOrder))
        return normal;
    // Reached only when no normal section holds the order, so a normal section wins over a
    // legendary one that holds the same order.
    const SectionPtr legendary = FindIn(Lists().legendary, [&](const Section& each) { return each.Holds(levelOrder); });
    return legendary ? legendary : EmptySection();
}

SectionPtr SectionManager::FindNormalSectionByLevel(int levelOrder) {
    return FindIn(Lists().normal, [&](const Section& section) { return section.Holds(levelOrder); });
}

SectionPtr SectionManager::EmptySection() {
    // Placed one past the normal range: with 12 sections and 500 levels it is section 13, from 501
    // to 501. Each call makes a new object, so it never equals a listed section by pointer.
    const int end = TotalLevel() + 1;
    return std::make_shared<Section>(Section{.sectionOrder = GetTotalSectionCount() + 1,
                                             .sectionStartLevel = end,
                                             .sectionFinishLevel = end,
                                             .catImage = UnknownCatSprite()});
}

SectionPtr SectionManager::PreviousSection() {
    return Lists().previousSection;
}

void SectionManager::SetPreviousSection(SectionPtr section) {
    Lists().previousSection = std::move(section);
}

int SectionManager::GetTotalSectionCount() {
    return static_cast<int>(Lists().normal.size());
}

int SectionManager::GetTotalLegendarySectionCount() {
    return static_cast<int>(Lists().legendary.size());
}

SectionPtr SectionManager::GetSectionWithSectionId(int index) {
    return At(Lists().normal, index);
}

SectionPtr SectionManager::GetLegendarySectionWithSectionOrder(int index) {
    return At(Lists().legendary, index);
}

SectionPtr SectionManager::GetEpicSectionWithSectionOrder(int index) {
    return At(Lists().epic, index);
}

SectionPtr SectionManager::GetLegendarySectionWithSectionId(int sectionId) {
    return FindIn(Lists().legendary, [&](const Section& section) { return section.sectionId == sectionId; });
}

Sprite SectionManager::UnknownCatSprite() {
    return Lists().unknownCatSprite;
}

bool SectionManager::IsLevelInLastSection(int levelOrder) {
    return IsSectionLastSection(FindSectionByLevel(levelOrder));
}

bool SectionManager::IsSectionLastSection(const SectionPtr& section) {
    // Compares pointers, so a copy of the last section does not count. The test for an empty list
    // must come first, because `back` needs an element.
    return !Lists().legendary.empty() && section == Lists().legendary.back();
}

void SectionManager::RegisterMainGameWinThisSession() {
    Lists().receivedMainGameWinThisSession = true;
}

int SectionManager::GetLegendaryBaseLevel(int legendaryLevel) {
    int base = 1;
    // Relies on the sections standing in ascending order of start, since the last match wins. With
    // starts 1, 21 and 41, level 30 gives 21.
    for (const SectionPtr& section : Lists().legendary)
        if (section->legendaryStartLevel <= legendaryLevel)
            base = section->legendaryStartLevel;
    return base;
}

bool SectionManager::IsLegendaryProgressContinue(int legendaryLevel) {
    const auto startsHere = [&](const Section& section) { return section.legendaryStartLevel == legendaryLevel; };
    // With starts 1 and 21, level 25 continues a section but 21 does not. Level 0 never counts as
    // progress.
    return legendaryLevel != 0 && !FindIn(Lists().legendary, startsHere);
}

bool SectionManager::IsLegendaryLoopContinue(int normalLevel, int legendaryLevel, int loopLevel) {
    // A loop counter alone is not enough: both ranges must be finished. With 500 normal and 100
    // legendary levels, 501, 101 and 3 continue the loop, but 500, 101 and 3 do not.
    return loopLevel != 0 && legendaryLevel > TotalLegendaryLevel() && normalLevel > TotalLevel();
}

std::optional<std::string> SectionManager::GetHardLevelForEvent(int progress) {
    const std::vector<int>& levels = Lists().hardLevels;
    if (progress < 0 || progress >= std::ssize(levels))
        return std::nullopt;
    return std::to_string(levels[progress]);
}

bool SectionManager::IsHardLevelListEmpty() {
    return Lists().hardLevels.empty();
}

} // namespace lanternook
