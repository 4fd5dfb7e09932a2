#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Tavix {

// A list of subscribers that may be changed from any thread: every change builds a new list
// and swaps it in by compare-and-swap, retried until no other change came between. A call
// runs the list as it was when the call began, in the order the subscribers were added.
//
// A subscriber is known by a key for removal: the plain function itself, or an object given
// with the handler (usually the subscriber's `this`). Adding the same key twice keeps both;
// removal drops the last one.
template <class... Args>
class LogHook {
public:
    using Function = void (*)(Args...);
    using Handler = std::function<void(Args...)>;

    void Add(Function fn) { Change([&](List& l) { l.push_back({fn, nullptr, Handler(fn)}); }); }
    void Add(const void* key, Handler handler) {
        // Copied, not moved: the edit runs again when another change wins the swap.
        Change([&](List& l) { l.push_back({nullptr, key, handler}); });
    }
    void Remove(Function fn) { RemoveLast(fn, nullptr); }
    void Remove(const void* key) { RemoveLast(nullptr, key); }
    LogHook& operator+=(Function fn) {
        Add(fn);
        return *this;
    }
    LogHook& operator-=(Function fn) {
        Remove(fn);
        return *this;
    }

    bool empty() const {
        auto list = list_.load();
        return !list || list->empty();
    }
    size_t count() const {
        auto list = list_.load();
        return list ? list->size() : 0;
    }

    void Invoke(Args... args) const {
        auto list = list_.load();
        if (!list) return;
        for (const Entry& e : *list) e.handler(args...);
    }

private:
    struct Entry {
        Function fn;
        const void* key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class F>
    void Change(F&& edit) {
        std::shared_ptr<const List> seen = list_.load();
        std::shared_ptr<const List> next;
        do {
            auto copy = seen ? std::make_shared<List>(*seen) : std::make_shared<List>();
            edit(*copy);
            next = std::move(copy);
        } while (!list_.compare_exchange_weak(seen, next));
    }

    void RemoveLast(Function fn, const void* key) {
        Change([&](List& l) {
            for (size_t i = l.size(); i-- > 0;) {
                if (l[i].fn == fn && l[i].key == key) {
                    l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
            }
        });
    }

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace Tavix
