#pragma once

#include "engine/scene/component.h"

namespace lanternook {

class MenuController;

enum class MenuOpening {
    Usual,
    /// A daily level that was started here has been won. Its own rewards are on show, so no popup is pushed.
    AfterDailyReward,
};

/// What one feature adds to the home screen: a button, a step of the popup chain, or both. It sits on its button's node
/// (which may be hidden), describes its own click handler, and is named in the `features` and `popupChain` lists of
/// content/screens/home/home_screen.xml, which give the order.
class MenuFeature : public Component {
public:
    /// At every opening, before any popup: brings the button up to date.
    virtual void Refresh(MenuOpening) {}
    /// Whether it has something of its own to show at this opening, in place of the whole chain.
    virtual bool ReplacesPopupChain() const { return false; }
    /// Its step of the chain: opens a popup that calls `next` when it closes, or else calls `next` at once.
    virtual void OfferPopup(const Action& next) { next(); }

protected:
    MenuController& Menu() const;
};

} // namespace lanternook
