#include "game/level_ui/hud/hud_praise.h"

#include "engine/world/camera.h"
#include "game/foundation/constants.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/levels/events/level_events.h"
#include "game/levels/model/cat.h"

namespace lanternook {
namespace {

constexpr float SpawnYOffset = 3;
// The text shrinks as the picture is zoomed in, so that it grows less than the picture does.
constexpr float MaxScale = 0.18f;
constexpr float MinScale = 0.13f;
constexpr float ScaleUpValue = 1.25f;

/// Moves a text that will be shown at `scale` in from the edges of the view.
void KeepInView(Text& text, float scale) {
    Node& node = text.GetNode();
    const Rect view = Camera::Main().View();
    const Vec2 size = text.PreferredSize() * node.Parent()->WorldScale() * scale;
    node.SetPosition(Rect::Around(view.Center(), Max(view.Size() - size, {})).Clamp(node.Position()));
}

} // namespace

void HudPraise::Initialize() {
    _subscriptions.Add<CatFoundCongratulationEvent>(Bind(&HudPraise::CatFoundCongratulationsAnimation));
    _subscriptions.Add<LevelCreatedEvent>(Bind(&HudPraise::TakeBack));
}

void HudPraise::Destruct() {
    HudPart::Destruct();
    TakeBack();
}

void HudPraise::CatFoundCongratulationsAnimation(const CatFoundCongratulationEventParameter& praise) {
    ZorlaTMPText& text = *_ui->catFoundCongratulationsText;
    Node& node = text.GetNode();
    const float zoom = InverseLerp(Constants::DEFAULT_BACKGROUND_SCALE, Constants::MAX_BACKGROUND_SCALE,
                                   _ui->levelBackground->Scale().x);
    const float scale = Lerp(MaxScale, MinScale, zoom);

    _sequence.Kill();
    // Beside the cat and not under it, since a found cat may be switched off at once.
    node.SetParent(_ui->levelBackground, false);
    node.SetLocalPosition(praise.targetCat->catPosition + Vec2{0, SpawnYOffset});
    node.SetRotation(praise.rotation);
    node.SetScale(0);
    node.Show();
    text.SetKey(praise.stringKey);
    text.SetColor(praise.textColor);
    KeepInView(text, scale * ScaleUpValue);

    _sequence = Sequence(_ui)
                    .Append(node.ScaleTo(scale * ScaleUpValue, 0.15f).Ease(Ease::OutSine))
                    .Append(node.ScaleTo(scale, 0.15f).Ease(Ease::InOutSine))
                    .Wait(0.25f)
                    .Append(text.FadeTo(0, 0.25f))
                    .Then(Bind(&HudPraise::TakeBack));
}

void HudPraise::TakeBack() {
    _sequence.Kill();
    // When the whole scene is going, the picture may have gone first.
    const Ref<ZorlaTMPText>& text = _ui->catFoundCongratulationsText;
    if (!text || !text->GetNode().IsActive())
        return;
    Node& node = text->GetNode();
    node.Hide();
    node.SetParent(_ui->GetNode(), false);
}

} // namespace lanternook
