/*
 * Keeps one list of type-erased handlers per event type and delivers by walking that list by
 * index. Adding or removing a handler bumps the list's change counter, which a delivery compares
 * after each handler; a difference ends it with an exception. The lists sit behind a shared
 * pointer that a delivery holds and an undo action only watches, so both cope with a bus destroyed
 * in the meantime.
 */
#include "game/foundation/events/event_bus.h"

#include "engine/core/console.h"
#include "engine/core/type_name.h"
#include "game/foundation/service_locator.h"
#include "game/services/analytics/log_manager.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lanternook {
namespace {

// Stops these two kinds of exception, so the next handler still runs. An `ExpectedError` from a
// `Fire` nested inside the handler ends here too, without a report.
void CallAndReport(const auto& handler, const void* payload) {
    try {
        handler.Call(payload);
    } catch (const ExpectedError&) {
        // It has cut the handler short, which is all it was for.
    } catch (const std::exception& error) {
        LogManager::LogException(error);
    }
}

[[noreturn]] void ThrowListChanged(const std::type_info& event, bool isExpected) {
    const std::string message = "The handlers of " + TypeName(event) + " changed while it was being delivered";
    if (isExpected)
        throw ExpectedError(message);
    throw std::logic_error(message);
}

} // namespace

struct EventBus::Lists {
    struct List {
        std::vector<HandlerPointer> handlers;
        // Counts changes rather than comparing sizes, since one removal plus one addition would
        // leave the size as it was.
        unsigned changes = 0;
        // Compared around a single handler call, so an announcement by an earlier handler does not
        // excuse a change by a later one.
        unsigned expectations = 0;
    };

    List* Find(const std::type_info& event) {
        const auto found = byEvent.find(event);
        return found == byEvent.end() ? nullptr : &found->second;
    }

    /// A list is never removed and never moves, so a delivery can hold on to it.
    std::unordered_map<std::type_index, List> byEvent;
};

EventBus::EventBus() : _lists(std::make_shared<Lists>()) {}

void EventBus::Add(const std::type_info& event, HandlerPointer handler) {
    Lists::List& list = _lists->byEvent[event];
    list.handlers.push_back(std::move(handler));
    ++list.changes;
}

Action EventBus::AddUndoably(const std::type_info& event, const HandlerPointer& handler) {
    Add(event, handler);
    // The weak pointer keeps the undo from prolonging the lists' life. The address of the
    // `type_info` can be stored because such objects live until the program ends.
    return Unbound([weakLists = std::weak_ptr(_lists), type = &event, handler] {
        if (const auto lists = weakLists.lock())
            Remove(*lists, *type, *handler);
    });
}

void EventBus::Remove(Lists& lists, const std::type_info& event, const AnyHandler& handler) {
    Lists::List* const list = lists.Find(event);
    if (!list)
        return;
    const auto found = std::ranges::find_if(list->handlers, [&](const auto& each) { return each->Equals(handler); });
    if (found == list->handlers.end())
        return;
    list->handlers.erase(found);
    ++list->changes;
}

void EventBus::Deliver(const std::type_info& event, const void* payload) {
    // A handler may tear down the module that owns this bus.
    const std::shared_ptr<Lists> lists = _lists;
    const Lists::List* const list = lists->Find(event);
    if (!list)
        return;

    const unsigned changes = list->changes;
    for (std::size_t index = 0; index < list->handlers.size(); ++index) {
        const unsigned expectations = list->expectations;
        // A copy, because the handler may remove itself from the list and would otherwise be
        // destroyed while it runs.
        const HandlerPointer handler = list->handlers[index];
        CallAndReport(*handler, payload);
        if (list->changes != changes)
            ThrowListChanged(event, list->expectations != expectations);
    }
}

void EventBus::ExpectListChange(const std::type_info& event) {
    if (Lists::List* const list = _lists->Find(event))
        ++list->expectations;
}

EventBus& GlobalBus() {
    return ServiceLocator::GetService<EventBus>();
}

} // namespace lanternook
