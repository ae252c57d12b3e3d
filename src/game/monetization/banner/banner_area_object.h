#pragma once

#include "engine/scene/component.h"

namespace lanternook {

class BannerManager;
class EventBus;
struct GameState;

/// The strip along the bottom of the screen that the game keeps clear. It is as tall as the banner while one shows, and
/// then carries the button that offers to remove ads.
class BannerAreaObject final : public Component {
public:
    static float GetBottomSafeAreaHeight();

    void InitBannerArea(EventBus& bus);
    /// With no manager, resets it.
    Node& SetBannerAreaRectTransform(const BannerManager* manager);
    Node& ResetBannerAreaRectTransform() { return SetBannerAreaRectTransform(nullptr); }
    Node& GetBannerAreaRectTransform() const;

    void OpenBannerArea();
    Node& OpenBannerAreaAsSafeArea();
    void CloseBannerArea();
    bool IsBannerAreaActive() const;

    void Describe(Fields& fields) override;

private:
    void OnCloseButtonClicked();

    Ref<Node> _bannerAreaRectTransform;
    Ref<Node> _closeButton;
    std::shared_ptr<const GameState> _gameState;
};

} // namespace lanternook
