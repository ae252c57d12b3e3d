/*
 * Fills the cat card, opens it with sound and particles, and hands control back after the claim.
 * `Initialize` has to run before `Open`, which shows what was filled in and keeps the action that
 * `OnCatClaimClicked` runs at the end.
 */
#include "game/level_ui/level_end/level_complete_panel.h"

#include "engine/scene/fields.h"
#include "engine/world/particles.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/cat_holder/cat_card.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {

const ComponentTypes<LevelCompletePanel> Types;

void LevelCompletePanel::Initialize() {
    const SectionPtr section = SectionManager::PreviousSection();
    // The stored level has already moved on to the next one, so a stored 41 means that 40 was just
    // won. The section is the previous one for the same reason.
    _card->catHolder->SetCatRibbonSprite(PlayerPrefsManager::GetLevel() - 1);
    _card->catHolder->SetLegendaryCatHolder(*section);
    _card->ShowCat(*section, Remote().CatInfoTextDisabled ? "" : section->catInfoString);
    _card->shareButton->SetActive(false);
}

void LevelCompletePanel::Open(Action onClaimed) {
    _onClaimed = std::move(onClaimed);
    New<CatClaimPopupOpeningAnimation>(_card, Bind(&LevelCompletePanel::OpenCatHolder))->Play();
    // A sequence of its own, so the particles start 0.2 s in, independently of how far the card's
    // opening has come.
    Sequence(*this).Wait(0.2f).Then(_sectionChangeFillParticle->Bind(&ParticleSystem::Play));
}

void LevelCompletePanel::OpenCatHolder() {
    CatHolderScript& holder = *_card->catHolder;
    holder.CloseCatProgressText();
    holder.OpenCatProgress();
    // One of one: the section is finished, so its progress is shown as full.
    holder.SetProgress(1, 1);
    holder.Open();
    PlaySound(SoundType::CAT_CLAIM);
}

void LevelCompletePanel::OnCatClaimClicked() {
    New<CatClaimPopupClosingAnimation>(_card)->Play(Bind([this] {
        // Hidden before the action runs, so an action that shows this panel again is not undone by
        // a late hide.
        SetActive(false);
        _onClaimed();
    }));
}

void LevelCompletePanel::Describe(Fields& fields) {
    fields("card", _card);
    fields("sectionChangeFillParticle", _sectionChangeFillParticle);
    // The tap handler is reached through this name, and nothing in the class calls it directly.
    fields.Handle("OnCatClaimClicked", Bind(&LevelCompletePanel::OnCatClaimClicked));
}

} // namespace lanternook
