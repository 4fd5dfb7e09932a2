/*
 * Builds, compares and runs delegates, singly or in vectors. A delegate made from a callback or a
 * target takes a fresh id, and copies keep it, which lets the list functions find an entry again
 * after the vector has changed. Running a list goes through the member Execute, which asks isValid
 * first, so an entry whose target has died is passed over but stays listed.
 */
#include "engine/widgets/EventDelegate.h"

#include <algorithm>

namespace Engine {

// Counting starts at 1, which leaves 0 to mean a default-constructed delegate; Matches refuses to
// compare by that id.
uint64_t EventDelegate::NextId() {
    static uint64_t next = 0;
    return ++next;
}

EventDelegate::EventDelegate(Callback cb, bool oneShot_) : oneShot(oneShot_), id_(NextId()), callback_(std::move(cb)) {}

EventDelegate::EventDelegate(Object* target, std::string methodName, Invoker invoker, std::vector<Parameter> parameters,
                             bool oneShot_)
    : oneShot(oneShot_),
      id_(NextId()),
      hasTarget_(target != nullptr),
      methodName_(std::move(methodName)),
      invoker_(std::move(invoker)),
      parameters_(std::move(parameters)) {
    // hasTarget_ is kept apart because an expired weak pointer looks like one that was never set.
    if (target) target_ = target->shared_from_this();
}

bool EventDelegate::isValid() const {
    if (!callback_ && !invoker_) return false;
    if (hasTarget_) {
        auto t = target_.lock();
        if (!t || t->isDestroyed()) return false;
    }
    return true;
}

bool EventDelegate::Execute() {
    if (!isValid()) return false;
    if (invoker_) {
        auto inv = invoker_;  // the call may replace this delegate
        // The invoker gets a copy of the slots, so whatever it writes there is dropped after the
        // call.
        auto params = parameters_;
        inv(params);
    } else {
        auto cb = callback_;
        cb();
    }
    return true;
}

bool EventDelegate::Matches(const EventDelegate& o) const {
    if (id_ != 0 && id_ == o.id_) return true;
    // Neither pointer ordered before the other means the same owner, which still works after the
    // target has expired.
    if (hasTarget_ && o.hasTarget_ && !methodName_.empty())
        return methodName_ == o.methodName_ && !target_.owner_before(o.target_) && !o.target_.owner_before(target_);
    return false;
}

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
    std::vector<uint64_t> ids;
    ids.reserve(list.size());
    for (auto& d : list) ids.push_back(d.id_);
    // With ids 4, 5, 6, if 4 removes 5 and adds 7, this pass runs 4 and 6.
    for (uint64_t id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [id](const EventDelegate& d) { return d.id_ == id; });
        if (it == list.end()) continue;
        // Copied because erase, or a handler that changes the list, invalidates the iterator.
        EventDelegate d = *it;
        if (d.oneShot) list.erase(it);
        d.Execute();
    }
}

bool EventDelegate::IsValid(const std::vector<EventDelegate>& list) {
    return std::any_of(list.begin(), list.end(), [](const EventDelegate& d) { return d.isValid(); });
}

// On a match the stored entry stays as it was and d is discarded, with its flag and parameters.
// The returned pointer lasts only until the vector reallocates or shifts.
EventDelegate* EventDelegate::Add(std::vector<EventDelegate>& list, EventDelegate d) {
    for (auto& e : list)
        if (e.Matches(d)) return &e;
    list.push_back(std::move(d));
    return &list.back();
}

// Each call makes a new id and has no target, so adding the same callback twice stores it twice.
EventDelegate* EventDelegate::Add(std::vector<EventDelegate>& list, Callback cb, bool oneShot) {
    return Add(list, EventDelegate(std::move(cb), oneShot));
}

EventDelegate* EventDelegate::Set(std::vector<EventDelegate>& list, EventDelegate d) {
    list.clear();
    list.push_back(std::move(d));
    return &list.back();
}

EventDelegate* EventDelegate::Set(std::vector<EventDelegate>& list, Callback cb) {
    return Set(list, EventDelegate(std::move(cb)));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const EventDelegate& d) {
    auto n = std::erase_if(list, [&](const EventDelegate& e) { return e.Matches(d); });
    return n > 0;
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, uint64_t id) {
    auto n = std::erase_if(list, [&](const EventDelegate& e) { return e.id_ == id; });
    return n > 0;
}

}  // namespace Engine
