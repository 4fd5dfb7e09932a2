#pragma once
#include <cstddef>
#include <vector>

#include "runtime/signals/Delegate.h"

namespace Tavix {

// An ordered list of handlers called in order of addition; the same handler may be added twice.
//
// Dispatch walks the list in place: a handler removed (or the list cleared) while a dispatch runs
// is not called by it any more, and a handler added meanwhile is first called by the next dispatch.
// Removed entries stay as marks until the outermost dispatch ends, so the walk never shifts under
// itself, and each call goes through a copy of the handler, which never allocates.
template <class... Args>
class Multicast {
public:
    using Handler = Delegate<void(Args...)>;

    Multicast() = default;
    // A handler may destroy the list's owner: the dispatches under way stop after that call.
    ~Multicast() {
        for (Walk* w = walk_; w; w = w->outer) w->listGone = true;
    }
    // A copy holds the live handlers only.
    Multicast(const Multicast& other) { CopyLive(other); }
    Multicast& operator=(const Multicast& other) {
        if (this != &other) {
            Clear();
            CopyLive(other);
        }
        return *this;
    }

    void AddListener(Handler h) {
        if (!h) return;
        entries_.push_back(Entry{std::move(h), false});
        ++live_;
    }
    // Removes the last-added equal handler; nothing when absent.
    void RemoveListener(const Handler& h) {
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (!entries_[i].removed && entries_[i].handler == h) {
                Drop(i);
                return;
            }
    }
    void Dispatch(Args... args) const {
        if (live_ == 0) return;
        ++dispatching_;
        struct Scope {
            const Multicast* self;
            Walk walk;
            explicit Scope(const Multicast* s) : self(s), walk{false, s->walk_} { s->walk_ = &walk; }
            ~Scope() {
                if (walk.listGone) return;
                self->walk_ = walk.outer;
                if (--self->dispatching_ == 0 && self->marks_ != 0) self->Compact();
            }
        } scope(this);
        // Handlers added by a handler run from the next dispatch on.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            Handler call = entries_[i].handler;
            call(args...);
            if (scope.walk.listGone) return;
        }
    }
    bool empty() const { return live_ == 0; }
    std::size_t size() const { return live_; }
    void Clear() {
        if (dispatching_ == 0) {
            entries_.clear();
            live_ = 0;
            marks_ = 0;
            return;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].removed) Drop(i);
    }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };
    // One per dispatch under way, innermost first, on the dispatching calls' stacks.
    struct Walk {
        bool listGone;
        Walk* outer;
    };

    void Drop(std::size_t i) const {
        --live_;
        if (dispatching_ == 0) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        entries_[i].removed = true;
        ++marks_;
    }
    void Compact() const {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        marks_ = 0;
    }
    void CopyLive(const Multicast& other) {
        for (const auto& e : other.entries_)
            if (!e.removed) AddListener(e.handler);
    }

    // Mutable: a dispatch (const for its callers) compacts the marks left by removals under it.
    mutable std::vector<Entry> entries_;
    mutable std::size_t live_ = 0;
    mutable std::size_t marks_ = 0;
    mutable int dispatching_ = 0;
    mutable Walk* walk_ = nullptr;
};

}  // namespace Tavix
