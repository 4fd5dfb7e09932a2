#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A list of plain callbacks that handlers can be added to and removed from by id.
// Calls run in the order added; a handler added or removed during a call takes effect
// for the next call.
template <class... Args>
class UICallbackList {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        if (!fn) return 0;
        int id = ++nextId_;
        items_.push_back({id, std::move(fn)});
        return id;
    }
    // Replaces every handler by this one (an empty callback clears the list).
    int Set(Fn fn) {
        items_.clear();
        return Add(std::move(fn));
    }
    void Remove(int id) {
        std::erase_if(items_, [id](const Item& i) { return i.id == id; });
    }
    void Clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }

    void operator()(Args... args) const {
        auto copy = items_;  // a handler may change the list
        for (auto& i : copy) i.fn(args...);
    }

private:
    struct Item {
        int id;
        Fn fn;
    };
    std::vector<Item> items_;
    int nextId_ = 0;
};

}  // namespace Engine
