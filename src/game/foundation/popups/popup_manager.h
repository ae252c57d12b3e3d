#pragma once

#include "engine/scene/node.h"

#include <map>

namespace lanternook {

class IPopup;
class JsonFields;

/// A popup class's entry in content/data/PopupScriptableObjectContainer.json.
struct PopupScriptableObject {
    std::string className;
    bool closeOnFadePanelClick = false;
    /// It covers the screen itself, or opens only over a popup that dims itself for it, as the cat's card does for its
    /// share popup, which a tap on the card closes. The dim panel ignores it.
    bool isFullScreenPopup = false;
    /// While it is open no other popup opens, and none that is closed is closed again: it is the last word.
    bool holdsOthersBack = false;

    void Describe(JsonFields& fields);
};

/// Opens and closes every popup, and announces both on the global bus. Each class is made from the template
/// "Popups/<class>/<class>" once in a scene, and that instance is used again.
class PopupManager {
public:
    PopupManager();

    /// `parent` matters only to the first opening in a scene.
    template <class T>
    void OpenPopup(typename T::Properties properties, const Ref<Node>& parent) {
        OpenPopup(typeid(T), parent,
                  [&](IPopup& popup) { static_cast<T&>(popup).SetProperties(std::move(properties)); });
    }

    /// Throws when the class has not been opened in this scene, unless a popup that holds others back is open; does not
    /// check that it is open now.
    template <class T>
    void ClosePopup() {
        ClosePopup(typeid(T));
    }
    void ClosePopup(const std::type_info& type);
    /// Only if its class may be closed by a tap on the dim panel.
    void CloseLastOpenedPopup();

    /// Null until it has been opened in this scene.
    template <class T>
    T* GetPopup() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    /// The class names of the open popups, the topmost last.
    const std::vector<std::string>& OpenedPopups() const { return _openedPopups; }
    /// Whether a popup is open, which takes every tap, so that the level under it stands still: its clock does not run.
    bool IsPlayStopped() const;
    /// The topmost open popup that does not cover the screen itself, which the dim panel lies under; null when none is.
    IPopup* TopmostDimmedPopup() const;

    /// Call it before reloading the scene, which the instances go with.
    void ClearPopupList();

private:
    void OpenPopup(const std::type_info& type, const Ref<Node>& parent,
                   const std::function<void(IPopup&)>& setProperties);
    void Close(std::string className);
    /// The open popup that holds the others back, if one is.
    const std::string* Standing() const;
    IPopup* Find(const std::type_info& type) const;
    const PopupScriptableObject& EntryOf(std::string_view className) const;

    std::vector<PopupScriptableObject> _entries;
    std::map<std::string, Ref<IPopup>, std::less<>> _instantiatedPopups;
    std::vector<std::string> _openedPopups;
};

using IPopupManager = PopupManager;

/// The manager that is registered as a service.
IPopupManager& Popups();

} // namespace lanternook
