#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lanternook {

/// Values by name, in the order in which the names first came: a JSON object as its text has it. A small map is
/// searched; a larger one keeps an index of its names beside the order, so that an object of many members is read in
/// linear time. `Name` is std::string, or another text that compares with a `std::string_view`. A name is not to be
/// changed through an iterator.
template <class T, class Name = std::string>
class OrderedMap {
public:
    using Entry = std::pair<Name, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) { Reindex(); }

    /// Null when there is no such name. Of two entries with one name, the first.
    const T* Find(std::string_view name) const {
        if (_slots.empty()) {
            for (const Entry& entry : _entries)
                if (entry.first == name)
                    return &entry.second;
            return nullptr;
        }
        const std::size_t hash = Hash(name);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            const Slot& at = _slots[slot];
            if (at.position == Vacant)
                return nullptr;
            if (at.hash == hash && _entries[at.position].first == name)
                return &_entries[at.position].second;
        }
    }
    T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// Adds the name at the end when it is new.
    T& operator[](std::string_view name) {
        if (T* const found = Find(name))
            return *found;
        _entries.emplace_back(Name(name), T());
        if (!_slots.empty() && _entries.size() * 2 <= _slots.size())
            Place(_entries.size() - 1);
        else
            Reindex();
        return _entries.back().second;
    }
    void Remove(std::string_view name) {
        if (std::erase_if(_entries, [name](const Entry& entry) { return entry.first == name; }) > 0)
            Reindex();
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// Up to this many entries, searching is quicker than the index.
    static constexpr std::size_t Searched = 8;
    static constexpr std::size_t Vacant = -1;

    struct Slot {
        std::size_t position = Vacant;
        std::size_t hash = 0;
    };

    static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>()(name); }
    std::size_t Mask() const { return _slots.size() - 1; }

    /// Open addressing, at most half full. The first of two entries with one name keeps the slot.
    void Place(std::size_t position) {
        const std::string_view name = _entries[position].first;
        const std::size_t hash = Hash(name);
        std::size_t slot = hash & Mask();
        for (; _slots[slot].position != Vacant; slot = (slot + 1) & Mask())
            if (_slots[slot].hash == hash && _entries[_slots[slot].position].first == name)
                return;
        _slots[slot] = {position, hash};
    }

    void Reindex() {
        _slots.clear();
        if (_entries.size() <= Searched)
            return;
        std::size_t count = 4 * Searched;
        while (count < 2 * _entries.size())
            count *= 2;
        _slots.resize(count);
        for (std::size_t position = 0; position < _entries.size(); ++position)
            Place(position);
    }

    std::vector<Entry> _entries;
    /// Positions in `_entries` by their names' hashes; empty while the map is small enough to search.
    std::vector<Slot> _slots;
};

} // namespace lanternook
