#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Listeners called in the order added. A listener may add or remove listeners (itself
// included) while the list runs: removed ones are not called again, added ones wait for the next call.
template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        int id = next_++;
        items_.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(int id) {
        for (auto& i : items_)
            if (i.id == id) i.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& i : items_) i.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    bool empty() const {
        return std::none_of(items_.begin(), items_.end(), [](const Item& i) { return bool(i.fn); });
    }
    void Invoke(Args... args) {
        ++depth_;
        size_t n = items_.size();
        for (size_t k = 0; k < n; ++k) {
            if (!items_[k].fn) continue;
            Fn fn = items_[k].fn;  // the list may grow while it runs
            fn(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Item {
        int id;
        Fn fn;
    };
    void Compact() {
        std::erase_if(items_, [](const Item& i) { return !i.fn; });
    }
    std::vector<Item> items_;
    int next_ = 1;
    int depth_ = 0;
};

}  // namespace Engine
