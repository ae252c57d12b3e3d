/*
 * Shows a section's cat, name and progress on the view, and starts the animations that change
 * them. The setters write to the view at once. Opening and closing go through `Transition`, which
 * keeps the latest of the two so that the next one, or `SetCatInitialState`, can stop it. Progress
 * and section change animations are not kept there, so those calls leave them running. On being
 * enabled, the script decides from the stored level whether progress shows, and from the buttons
 * around it how large it is.
 */
#include "game/home/cat_holder/cat_holder_script.h"

#include "engine/scene/fields.h"
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/daily/daily_quest/daily_quest_manager.h"
#include "game/daily/daily_task/daily_task_manager.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/home/cat_holder/cat_holder_animations.h"
#include "game/levels/sections/section_manager.h"
#include "game/minigame/event/mini_game_event_manager.h"

namespace lanternook {

const ComponentTypes<CatHolderScript> Types;

namespace {

/// A daily button on one side and an event button on the other leave the cat less room.
bool HasButtonsOnBothSides() {
    // All are always asked: asking for the quest also rolls it over to a new day.
    const bool hasTask = DailyTaskManager::IsDailyTaskAvailable();
    const bool hasQuest = DailyQuestManager::CheckDailyQuest();
    const bool hasHardLevelEvent = HardLevelEventManager::IsHardLevelEventEnable();
    const bool hasMiniGame =
        MiniGameEventManager::IsMiniGameEventEnable() && MiniGameEventManager::IsMiniGameTypeAvailable();
    // It takes one button from each side: a daily task and a daily quest together still give
    // false.
    return (hasTask || hasQuest) && (hasHardLevelEvent || hasMiniGame);
}

} // namespace

// `level` is still to be played, so only the levels before it count as done: level 24 in a section
// starting at 21 shows 3.
void CatHolderScript::ShowSection(const Section& section, int level, RingArc arc) {
    SetCat(section);
    SetCatName(section.catHeaderString);
    SetProgress(level - section.sectionStartLevel, section.totalLevelCount, arc);
}

void CatHolderScript::SetCatName(const std::string& name) {
    _view.catRibbonText->SetText(std::string(SectionManager::CatName(name)));
}

void CatHolderScript::SetCat(const Section& section) {
    SetCatSprite(section);
    _view.Cat().SetLocalPosition(section.catHolderPosition);
}

// A section without a picture gets the unknown cat, but still in the size that the section gives.
void CatHolderScript::SetCatSprite(const Section& section) {
    _view.catImage->sprite = section.catImage ? section.catImage : SectionManager::UnknownCatSprite();
    _view.Cat().SetSizeDelta(section.catHolderSizeDelta);
}

// The marker is aligned last because it reads the fill just set. At 0 levels it is hidden, as the
// ring is empty too.
void CatHolderScript::SetProgress(int levelsDone, int levelCount, RingArc arc) {
    _view.SetProgressText(levelsDone, levelCount);
    _view.catCircleFillImage->SetFill(arc.FillFor(levelsDone, levelCount));
    _view.catCircleFillHandlerEdgeImage->SetActive(levelsDone != 0);
    _view.AlignEdgeMarker();
}

// Progress is hidden in the last section, and in every section while the new level logic is on.
void CatHolderScript::SetCatProgressAndTextHolderStatus(int level) {
    ShowProgressInfo(!SectionManager::IsLevelInLastSection(level) && !SectionManager::IsNewLevelLogicEnable());
}

void CatHolderScript::SetCatProgressAndTextHolderStatus(const SectionPtr& section) {
    ShowProgressInfo(!SectionManager::IsSectionLastSection(section) && !SectionManager::IsNewLevelLogicEnable());
}

void CatHolderScript::ShowProgressInfo(bool shown) {
    _view.catCircleFillImage->SetActive(shown);
    _view.ProgressTextHolder().SetActive(shown);
}

// Mind the overloads: an int is a level to look up, while a bool is the answer itself, true for
// the normal look.
void CatHolderScript::SetCatRibbonSprite(int level) {
    SetCatRibbonSprite(!SectionManager::IsHardLevel(level));
}

void CatHolderScript::SetCatRibbonSprite(bool isNormalGame) {
    _view.catRibbonImage->sprite = isNormalGame ? _view.catRibbonSprite : _view.hardLevelCatRibbonSprite;
    _view.catRibbonText->SetTextMaterial(isNormalGame ? TextMaterial::OUTLINEINNERSHADOWRED
                                                      : TextMaterial::OUTLINEINNERSHADOWPURPLE);
}

void CatHolderScript::SetLegendaryCatHolder() {
    SetLegendary(PlayerPrefsManager::IsPlayingLegendary());
}

void CatHolderScript::SetLegendary(bool isLegendary) {
    _view.catLegendaryHolder->SetActive(isLegendary);
    _view.catProgressTextBgImage->SetColor(isLegendary ? CatHolderView::ProgressGold : CatHolderView::ProgressBlue);
}

// A transition still running would overwrite the open state on its next step, so it is killed
// first. There is none before the first `Open` or `Close`.
void CatHolderScript::SetCatInitialState() {
    if (_transition)
        _transition->Kill();
    _view.SetOpen(true);
}

void CatHolderScript::Open() {
    Transition(New<CatHolderOpeningAnimation>(_view));
    PlaySound(SoundType::SLIDE_IN);
}

void CatHolderScript::Close() {
    Transition(New<CatHolderClosingAnimation>(_view));
    PlaySound(SoundType::SLIDE_OUT);
}

// The old animation must be killed before it is replaced, as its timeline can be reached only
// through that object.
void CatHolderScript::Transition(std::shared_ptr<CatHolderAnimation> animation) {
    if (_transition)
        _transition->Kill();
    _transition = std::move(animation);
    _transition->Play();
}

// Blanks the text at once and fades it in from 0.4 to 0.65 s, so a name set in the meantime is not
// seen changing.
void CatHolderScript::RibbonTextChangeAnimation() {
    _view.catRibbonText->SetAlpha(0);
    _view.catRibbonText->FadeTo(1, 0.25f).Delay(0.4f);
}

void CatHolderScript::CatProgressAnimation(const Section& currentSection, Action completeAction) {
    New<CatHolderProgressAnimation>(_view, currentSection)->Play(std::move(completeAction));
}

void CatHolderScript::SectionChangeAnimation(const Section& currentSection, Vec2 catPosition,
                                             std::string catHeaderString, const Action& catChangeAction,
                                             const Action& catSpriteChangeAction) {
    // Position and name come from the arguments, but the level count comes from `currentSection`;
    // the new text reads 0 out of that count.
    CatHolderSectionChangeAnimation::NewCat newCat{catPosition, std::move(catHeaderString),
                                                   currentSection.totalLevelCount};
    New<CatHolderSectionChangeAnimation>(_view, std::move(newCat), catSpriteChangeAction)
        ->Play(Bind([this, onChanged = catChangeAction.Pinned()] {
            // The caller's action runs first, so the ribbon look chosen from the stored level has
            // the last word.
            onChanged();
            SetCatRibbonSprite(PlayerPrefsManager::GetLevel());
        }));
    PlaySound(SoundType::SLIDE_OUT);
    // Timed apart from the animation, where the cat starts to rise at 0.7 s; retiming that
    // timeline does not move this sound.
    CoroutineManager::Delay(Playing(SoundType::SLIDE_IN), 0.5f);
}

void CatHolderScript::OnEnable() {
    SetCatProgressAndTextHolderStatus(PlayerPrefsManager::GetLevel());
    // Sets 1 as well as 0.95, so the holder grows back once a side is free. With the flag off, the
    // scale is left alone.
    if (isCatHolderSizeForButtonLayoutEnable)
        GetNode().SetScale(HasButtonsOnBothSides() ? 0.95f : 1);
}

void CatHolderScript::Describe(Fields& fields) {
    _view.Describe(fields);
    fields("isCatHolderSizeForButtonLayoutEnable", isCatHolderSizeForButtonLayoutEnable);
}

} // namespace lanternook
