/*
 * Holds one cat's found and hinted flags, plays the tweens that answer a find, and measures the
 * cat's click rectangle. Initialize has to run first, since it fills the renderers, the resting
 * position and the area that the other methods read. A find sets the flags at once through Restore
 * and leaves only the look to a tween, so game logic need not wait for an animation.
 */
#include "game/levels/model/cat.h"

#include "engine/world/camera.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/content/level_template.h"

namespace lanternook {
namespace {

constexpr Color FoundColor = Color::Hex(0xffbb64);
constexpr float FoundDuration = 0.25f;
/// The find's burst and praise hang from the cat, so it stays for a while after it has faded.
constexpr float LingerDuration = 1;

constexpr Color ClickAreaColor{1, 0, 0, 0.5f};
constexpr int ClickAreaOrder = 100;

} // namespace

void Cat::Initialize(int catId, SpriteRenderer& fullSprite, LevelCatType levelCatType) {
    _catId = catId;
    _levelCatType = levelCatType;
    catSpriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    fullSpriteRenderer = fullSprite;
    catPosition = GetNode().Position();

    const Rect bounds = catSpriteRenderer->Bounds();
    // Set before the click area is made, because ClickAreaMargin chooses by it. A later
    // InitializeClickArea does not measure it again, so zooming cannot carry a cat across the
    // small threshold.
    area = bounds.Width() * bounds.Height();
    InitializeClickArea();
}

void Cat::InitializeClickArea() {
    const Rect bounds = catSpriteRenderer->Bounds();
    const float margin = ClickAreaMargin();
    // The margin is added once to the whole width and height, so each side gains half: bounds of 2
    // by 3 with a margin of 1 give 3 by 4.
    clickArea = Rect::Around(bounds.Center(), bounds.Size() + Vec2{margin, margin});
}

float Cat::ClickAreaMargin() const {
    return area < Constants::CLICK_AREA_SMALL_THRESHOLD ? Constants::CLICK_AREA_SMALL_SIZE_OFFSET
                                                        : Constants::CLICK_AREA_REGULAR_SIZE_OFFSET;
}

void Cat::Restore(bool isFound, bool isHinted) {
    _isFound = isFound;
    // Found outranks hinted: a save that claims both comes back as found only.
    _isHinted = isHinted && !isFound;
}

bool Cat::IsCatSeenByCamera() const {
    return Camera::Main().View().Overlaps(catSpriteRenderer->Bounds());
}

bool Cat::IsCatSeenByCameraForAllBounds() const {
    return Camera::Main().View().Contains(catSpriteRenderer->Bounds());
}

void Cat::CatFound() {
    if (_levelCatType == LevelCatType::DISAPPEARED) {
        DailyCatFound();
        return;
    }
    CatFoundWithoutAnimation();
    const bool isNight = PlayerPrefsManager::GetNightMode() == 1;
    catSpriteRenderer->ColorTo(isNight ? Constants::NIGHTMODE_FOUNDCAT_COLOR : FoundColor, FoundDuration);
}

void Cat::DailyCatFound() {
    CatFoundWithoutAnimation();
    // The node is hidden 0.25 + 1 = 1.25 seconds after the find. Until then IsShown is still true,
    // while IsHiding is already false.
    Sequence(GetNode()).Append(catSpriteRenderer->FadeTo(0, FoundDuration)).Wait(LingerDuration).Hide(GetNode());
}

void Cat::CatFoundAgain() {
    if (_levelCatType != LevelCatType::NORMAL)
        return;
    // A second tap can come in mid-shake. Without the kill and the return to catPosition, the new
    // shake would start from a displaced spot.
    _shake.Kill();
    GetNode().SetLocalPosition(catPosition);
    _shake = GetNode().ShakePosition(0.1f, 0.25f, {.vibrato = 15, .harmonic = true});
}

void Cat::CatHinted(Node& marker) {
    hintObject = marker;
    _isHinted = true;
}

// Removes only the marker. The hinted flag stays, so LevelInfo's queries go on passing over this
// cat.
void Cat::CloseCatHintObject() {
    if (hintObject)
        hintObject->Destroy();
}

void Cat::DrawClickArea() {
    if (!_clickAreaIndicator) {
        _clickAreaIndicator = Node::Create("clickAreaIndicator", GetNode()).AddComponent<SpriteRenderer>();
        _clickAreaIndicator->sprite = Sprite::Named("kit/white");
        _clickAreaIndicator->order = ClickAreaOrder;
        _clickAreaIndicator->SetColor(ClickAreaColor);
    }
    // Fitted again at each call, as the click area may have changed since: an area 3 wide over a
    // sprite 0.5 wide needs a scale of 6.
    _clickAreaIndicator->GetNode().SetScale(clickArea.Size() / _clickAreaIndicator->sprite.Size());
}

} // namespace lanternook
