#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lanternook {

/// Something that is reused from a pool. Its user resets it; the pool never does.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

/// What every pool does, whatever `Handle` it holds its objects by. The object that has been free longest goes out
/// first, just as it came back, and the pool grows without limit.
template <class Handle>
class Pool {
public:
    virtual ~Pool() = default;

    Handle GetObject() {
        if (_free.empty())
            Grow(1);
        _used.push_back(_free.front());
        _free.erase(_free.begin());
        return _used.back();
    }

    /// Adopts an object that it never handed out. Throws `std::logic_error` for one that is already free.
    void ReturnObject(Handle object) {
        if (std::ranges::find(_free, object) != _free.end())
            throw std::logic_error(ReturnedTwiceMessage(object));
        std::erase(_used, object);
        _free.push_back(std::move(object));
    }

    void ReturnAllObjects() {
        _free.insert(_free.end(), _used.begin(), _used.end());
        _used.clear();
    }

protected:
    void Grow(int count) {
        for (int made = 0; made < count; ++made)
            _free.push_back(CreateObject());
    }

private:
    virtual Handle CreateObject() = 0;
    virtual std::string ReturnedTwiceMessage(const Handle& object) const = 0;

    std::vector<Handle> _free;
    std::vector<Handle> _used;
};

/// A pool of plain values.
template <class T>
class ObjectPool final : public Pool<std::shared_ptr<T>> {
public:
    void Initialize(int capacity) { this->Grow(capacity); }

private:
    std::shared_ptr<T> CreateObject() override { return std::make_shared<T>(); }
    std::string ReturnedTwiceMessage(const std::shared_ptr<T>&) const override {
        return "Object Pool: Same object returned more than once.";
    }
};

} // namespace lanternook
