#pragma once

#include "engine/ui/image.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

enum class FailPopupStage { FIRST, SECOND };

struct TwoStageFailPopupProperties {
    /// In seconds.
    int extraDuration = 0;
    int foundCatCount = 0;
    bool isHardLevel = false;
    Action retryAction;
    /// Shows the video, and runs what it is given, which closes the popup, only once that has paid.
    Delegate<void(const Action& closePopup)> watchAction;
    /// The player gives up.
    Action closeAction;
};

struct TwoStageFailPopupView {
    /// All that belongs to one stage alone.
    Ref<Node> firstStage;
    Ref<Node> secondStage;
    Ref<Image> topCatImage;
    Ref<ZorlaTMPText> headerText;
    Ref<ZorlaTMPText> contextText;
    Ref<ZorlaTMPText> firstWatchText;
    Ref<ZorlaTMPText> secondWatchText;

    void Describe(Fields& fields);
};

/// Offers a retry or a video; closed, it asks whether the player is sure and offers the video once more. Unless a
/// subclass writes other texts, it speaks of time that has run out.
class TwoStageFailPopup : public Popup<TwoStageFailPopupView, TwoStageFailPopupProperties> {
public:
    void Describe(Fields& fields) override;

protected:
    void Refresh() override { ShowStage(FailPopupStage::FIRST); }
    virtual void SetFirstPopupProperties();
    virtual void SetSecondPopupProperties();

private:
    void ShowStage(FailPopupStage stage);
    void OpenSecondPopup();
    void RetryButtonOnClick();
    void WatchButtonOnClick();
    void CloseButtonOnClick();

    FailPopupStage _stage = FailPopupStage::FIRST;
};

} // namespace lanternook
