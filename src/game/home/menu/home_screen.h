#pragma once

#include "game/home/menu/menu_feature.h"

#include <vector>

namespace lanternook {

class CatHolderScript;
class Image;
class LevelButton;
class MenuAnimationController;

/// What the home screen shows: the player's standing, the features' buttons, and the chain of popups that the features
/// push at each opening. `MenuController` says when.
class HomeScreen final : public Component {
public:
    /// Shows it, brings everything up to date and slides it in.
    void Open(MenuOpening opening);
    void Close(const Action& onClosed);
    /// Hides it for a level, closed or not. It slides in at the next opening either way.
    void Leave();

    void SetBaseLevelsCatInfo();
    void ApplyNightMode();
    void SetLocked(bool locked);

    /// Where rewards fly to.
    Node& PlayButton() const;
    CatHolderScript& CatHolder() const;

    void Describe(Fields& fields) override;

private:
    void InitializePopupSequence();
    void OfferPopupsFrom(std::size_t step);
    void SetMainScreenCatInfo();

    Ref<MenuAnimationController> _menuAnimationController;
    Ref<Image> _bgImage;
    Ref<LevelButton> _playButton;
    Ref<CatHolderScript> _catHolder;
    Ref<Node> _uiBlockerObject;
    std::vector<Ref<MenuFeature>> _features;
    std::vector<Ref<MenuFeature>> _popupChain;
};

} // namespace lanternook
