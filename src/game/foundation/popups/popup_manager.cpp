/*
 * Opens and closes popups by class name, the key shared by the entry list, the prefab path, the
 * map of instances and the list of open popups. Opening finds or makes the instance, hands it its
 * properties and starts it; closing tells the instance to close and takes its name off the open
 * list. Both first give way to an open popup that holds others back, and both end with an event on
 * the global bus.
 */
#include "game/foundation/popups/popup_manager.h"

#include "game/foundation/events/event_bus.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/popups/popup_events.h"
#include "game/foundation/runtime/resources_manager.h"
#include "game/foundation/service_locator.h"
#include "game/monetization/ads_sdk/halvo_log.h"

#include <ranges>

namespace lanternook {
namespace {

struct PopupScriptableObjectContainer {
    std::vector<PopupScriptableObject> popups;

    void Describe(JsonFields& fields) { fields("popups", popups); }
};

PopupType TypeOf(std::string_view className) {
    // Analytics knows these three by other names than their classes have.
    if (className == "LevelFailedPopup")
        return PopupType::LevelFailPopup;
    if (className == "NoAdsPopup")
        return PopupType::NoAdPopup;
    if (className == "AllLevelsFinishedPopup")
        return PopupType::AllLevelFinishPopup;
    // "SettingsPopup" parses straight to its value; a name that the enum lacks becomes None
    // instead of failing.
    return ParseEnum<PopupType>(className).value_or(PopupType::None);
}

} // namespace

void PopupScriptableObject::Describe(JsonFields& fields) {
    fields("className", className);
    fields("closeOnFadePanelClick", closeOnFadePanelClick);
    fields("isFullScreenPopup", isFullScreenPopup);
    fields("holdsOthersBack", holdsOthersBack);
}

PopupManager::PopupManager()
    : _entries(ResourcesManager::GetScriptableObject<PopupScriptableObjectContainer>("PopupScriptableObjectContainer")
                   .value()
                   .popups) {}

void PopupManager::OpenPopup(const std::type_info& type, const Ref<Node>& parent,
                             const std::function<void(IPopup&)>& setProperties) {
    const std::string className = TypeName(type);
    // Looked up first, so a class without an entry throws before anything is instantiated or
    // listed.
    const bool isFullscreen = EntryOf(className).isFullScreenPopup;
    if (const std::string* standing = Standing()) {
        HalvoLog::Log(Format("[PopupManager] {} is held back while {} is open", className, *standing), "Popup");
        return;
    }
    IPopup* popup = Find(type);
    const bool isNew = !popup;
    if (isNew) {
        popup = &Prefab::Named(Format("Popups/{0}/{0}", className)).Instantiate<IPopup>(parent);
        _instantiatedPopups[className] = popup;
    }

    // An instance that was made earlier would otherwise open beneath the popups made since.
    popup->GetNode().SetAsLastSibling();
    // Listed and marked open before the popup's own code runs, so that code already finds
    // IsPlayStopped true.
    _openedPopups.push_back(className);
    popup->_isOpen = true;
    // The properties go in before SetUp and Open, so that both can read them.
    setProperties(*popup);
    if (isNew)
        popup->SetUp();
    popup->Open();
    GlobalBus().Fire<PopupOpenedEvent>({.popupType = TypeOf(className), .isFullscreen = isFullscreen});
}

void PopupManager::ClosePopup(const std::type_info& type) {
    Close(TypeName(type));
}

void PopupManager::CloseLastOpenedPopup() {
    // Looks at the topmost popup alone: when that one may not be closed by a tap, nothing beneath
    // it closes either.
    if (!_openedPopups.empty() && EntryOf(_openedPopups.back()).closeOnFadePanelClick)
        Close(_openedPopups.back());
}

// Takes the name by value because CloseLastOpenedPopup passes an element of `_openedPopups`. The
// erase below would change or destroy a referenced string before the event's EntryOf reads it.
void PopupManager::Close(std::string className) {
    // Whatever is not open was held back, or has closed already; closing it again would run its follow-up.
    if (const std::string* standing = Standing();
        standing && std::ranges::find(_openedPopups, className) == _openedPopups.end()) {
        HalvoLog::Log(Format("[PopupManager] {} is not closed while {} is open", className, *standing), "Popup");
        return;
    }
    const auto instance = _instantiatedPopups.find(className);
    if (instance == _instantiatedPopups.end())
        throw std::logic_error(className + " has not been opened in this scene");
    instance->second->_isOpen = false;
    instance->second->Close();
    // Searched for only after Close has run: that call is virtual and may change the list, which
    // would invalidate an iterator taken earlier.
    if (const auto opened = std::ranges::find(_openedPopups, className); opened != _openedPopups.end())
        _openedPopups.erase(opened);
    GlobalBus().Fire<PopupClosedEvent>({.isFullscreen = EntryOf(className).isFullScreenPopup});
}

void PopupManager::ClearPopupList() {
    // Both are cleared together, as TopmostDimmedPopup uses `at` for a listed name, which throws
    // when the instance is gone.
    _instantiatedPopups.clear();
    _openedPopups.clear();
}

bool PopupManager::IsPlayStopped() const {
    return !_openedPopups.empty();
}

IPopup* PopupManager::TopmostDimmedPopup() const {
    // Searches from the top down: with a dimmed popup opened first and a full-screen one after it,
    // the dimmed one is found.
    const auto dimmed = std::ranges::find_if(_openedPopups | std::views::reverse, [this](const std::string& className) {
        return !EntryOf(className).isFullScreenPopup;
    });
    return dimmed == _openedPopups.rend() ? nullptr : _instantiatedPopups.at(*dimmed).Get();
}

// The result points into `_openedPopups`, so it must not be kept once that list changes.
const std::string* PopupManager::Standing() const {
    const auto standing = std::ranges::find_if(
        _openedPopups, [this](const std::string& className) { return EntryOf(className).holdsOthersBack; });
    return standing == _openedPopups.end() ? nullptr : &*standing;
}

IPopup* PopupManager::Find(const std::type_info& type) const {
    const auto instance = _instantiatedPopups.find(TypeName(type));
    return instance == _instantiatedPopups.end() ? nullptr : instance->second.Get();
}

const PopupScriptableObject& PopupManager::EntryOf(std::string_view className) const {
    const auto entry = std::ranges::find(_entries, className, &PopupScriptableObject::className);
    if (entry == _entries.end())
        throw std::logic_error(Format("{} is not in the popup list", className));
    return *entry;
}

IPopupManager& Popups() {
    return Service<IPopupManager>();
}

} // namespace lanternook
