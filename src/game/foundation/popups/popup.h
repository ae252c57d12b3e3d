#pragma once

#include "engine/scene/fields.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

struct PopupAnimationHolder {
    std::shared_ptr<IAnimation> openingAnimation;
    std::shared_ptr<IAnimation> closingAnimation;
};

/// The skeleton of every popup: its buttons are locked while it opens and closes, and its node is switched off, to be
/// used again, once it has closed. Derive from `Popup` and override the steps that differ.
class IPopup : public Component {
public:
    /// Whether the manager has opened it and not closed it since.
    bool IsOpen() const { return _isOpen; }

protected:
    /// Once for each instance, before its first opening. Another pair of `_animations` is set here.
    virtual void Initialize() {}
    /// At each opening, before the animation: fills the view in from the properties.
    virtual void Refresh() {}
    virtual void OnOpeningAnimationComplete() {}
    /// However it was closed. It may open the popup again.
    virtual void OnClosingAnimationComplete() {}

    virtual void Open();
    virtual void Close();
    /// Every button of the popup, unless overridden.
    virtual void SetButtonsInteractable(bool interactable);

    /// Asks the manager to close this popup.
    void CloseSelf();

    /// The stock scale pair unless replaced.
    PopupAnimationHolder _animations;

private:
    friend class PopupManager;

    void SetUp();
    void FinishOpening();
    void FinishClosing();

    bool _isOpen = false;
};

/// A popup typed on its view, a record of references with a `Describe`, and on the properties of one opening.
template <class View, class OpeningProperties>
class Popup : public IPopup {
public:
    using Properties = OpeningProperties;

    void SetProperties(Properties properties) { _properties = std::move(properties); }
    void Describe(Fields& fields) override { _view.Describe(fields); }

protected:
    View _view;
    Properties _properties;
};

} // namespace lanternook
