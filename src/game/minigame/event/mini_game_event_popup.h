#pragma once

#include "game/daily/fortune_wheel/fortune_wheel_spin_button_indicator.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

struct MiniGameEventPopupView {
    void Describe(Fields& fields);

    Ref<ZorlaTMPText> headerText;
    Ref<ZorlaTMPText> contextText;
    Ref<ZorlaTMPText> playButtonText;
    Ref<ZorlaButton> closeButton;
    Ref<ZorlaButton> playButton;
    /// Hidden.
    Ref<Node> playButtonIndicator;
    Ref<Node> playButtonIndicatorParent;
    Ref<Node> playButtonAdIcon;
    /// The icon and the caption, which move aside for each other.
    Ref<Node> playButtonLayoutGroup;
};

struct MiniGameEventPopupProperties {
    Action playAction;
    std::string headerString;
    std::string contextString;
};

/// The way into the day's mini game: the free play first, then the plays that each cost a video. It says so when the
/// day's plays are spent, and stays open until one is played.
class MiniGameEventPopup final : public Popup<MiniGameEventPopupView, MiniGameEventPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;

    void SetPlayButtonProperties() const;
    void SetPlayButtonIndicators();
    void PlayButtonOnClick();
    void OnVideoPaid();
    void Play();
    void OpenToastMessage() const;

    std::vector<Ref<FortuneWheelSpinButtonIndicator>> _miniGamePlayButtonIndicatorList;
};

} // namespace lanternook
