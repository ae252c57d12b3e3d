#pragma once

#include "engine/scene/component.h"

namespace lanternook {

class LevelEndPanel;
class MenuController;

/// The kind of level that has just ended.
enum class LevelEndKind { Normal, Daily, HardLevelEvent };

/// What one feature adds to the level's end: a button, a step of the popup chain, or both. It sits on its button's node
/// (which may be hidden), describes its own click handler, and is named in the `features` and `popupChain` lists of
/// content/screens/level_end/level_end_panel.xml, which give the order.
class LevelEndFeature : public Component {
public:
    /// Each time the panel is filled, before it shows: brings the button up to date.
    virtual void Refresh(LevelEndKind) {}
    /// After a normal level, shows what the level earned it and calls `next` in good time; false if there is nothing.
    /// Only the first feature that has something gets to show it.
    virtual bool ShowGain(const Action& /*next*/) { return false; }
    /// Its step of the chain. With nothing to offer it calls `next` at once; otherwise its popup calls `next` when it
    /// closes, or never, which ends the chain.
    virtual void OfferPopup(const Action& next) { next(); }

    void Describe(Fields& fields) override;

    /// A badge, if there is one below its node. The feature shows it, and the panel shakes it.
    Ref<Node> indicator;

protected:
    LevelEndPanel& Panel() const;
    /// For popups and toasts.
    MenuController& Menu() const;
};

} // namespace lanternook
