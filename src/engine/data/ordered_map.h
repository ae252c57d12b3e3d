#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lanternook {

/// Values by name, in the order in which the names first came: a JSON object as its text has it. Lookup is linear.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when there is no such name.
    const T* Find(std::string_view name) const {
        for (const Entry& entry : _entries)
            if (entry.first == name)
                return &entry.second;
        return nullptr;
    }
    T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// Adds the name at the end when it is new.
    T& operator[](std::string_view name) {
        T* const found = Find(name);
        return found ? *found : _entries.emplace_back(name, T()).second;
    }
    void Remove(std::string_view name) {
        std::erase_if(_entries, [name](const Entry& entry) { return entry.first == name; });
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace lanternook
