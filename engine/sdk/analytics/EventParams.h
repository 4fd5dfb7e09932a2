#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// String parameters of one analytics event, kept in the order they were first set, so recorded
// lines read the way the caller built them. Setting a key that is already there replaces its
// value in place.
class EventParams {
public:
    using Entry = std::pair<std::string, std::string>;

    EventParams() = default;
    EventParams(std::initializer_list<Entry> entries) {
        for (const auto& [k, v] : entries) Set(k, v);
    }

    void Set(const std::string& key, std::string value) {
        for (auto& e : entries_) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(key, std::move(value));
    }
    // Null when the key is absent.
    const std::string* Find(const std::string& key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Entry>& entries() const { return entries_; }

    bool operator==(const EventParams&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Engine
