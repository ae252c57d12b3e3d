#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lanternook {

/// Values by ad unit id, in an order that settles ties between ads: that of insertion, except that a new id takes the
/// place of the one removed last.
template <class T>
class SlotMap {
public:
    using Entry = std::pair<std::string, T>;

    std::optional<T> Find(const std::string& id) const {
        const std::optional<std::size_t> slot = SlotOf(id);
        return slot ? std::optional(_slots[*slot]->second) : std::nullopt;
    }

    void Set(const std::string& id, T value) {
        const std::optional<std::size_t> slot = SlotOf(id);
        _slots[slot ? *slot : TakeFreeSlot()] = Entry{id, value};
    }

    /// Returns what was there.
    std::optional<T> Remove(const std::string& id) {
        const std::optional<std::size_t> slot = SlotOf(id);
        if (!slot)
            return std::nullopt;
        _freeSlots.push_back(*slot);
        return std::exchange(_slots[*slot], std::nullopt)->second;
    }

    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        for (const std::optional<Entry>& slot : _slots)
            if (slot)
                entries.push_back(*slot);
        return entries;
    }

private:
    std::optional<std::size_t> SlotOf(const std::string& id) const {
        for (std::size_t slot = 0; slot < _slots.size(); ++slot)
            if (_slots[slot] && _slots[slot]->first == id)
                return slot;
        return std::nullopt;
    }

    std::size_t TakeFreeSlot() {
        if (_freeSlots.empty()) {
            _slots.emplace_back();
            return _slots.size() - 1;
        }
        const std::size_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        return slot;
    }

    std::vector<std::optional<Entry>> _slots;
    std::vector<std::size_t> _freeSlots;
};

} // namespace lanternook
