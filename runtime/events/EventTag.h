#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Tavix::EventBusSystem {

// A tag of the event bus: a text (compared by content) or a number or enumeration value (compared
// by type and value).
class EventTag {
public:
    EventTag(const char* text) : EventTag(std::string(text ? text : "")) {}
    EventTag(std::string_view text) : EventTag(std::string(text)) {}
    EventTag(std::string text) : type_(typeid(std::string)), text_(std::move(text)) {}
    template <class E>
        requires(std::is_enum_v<E> || (std::is_integral_v<E> && !std::is_same_v<E, bool>))
    EventTag(E value) : type_(typeid(E)), number_(static_cast<int64_t>(value)), text_(std::to_string(number_)) {}

    bool operator==(const EventTag& o) const {
        return type_ == o.type_ && number_ == o.number_ && text_ == o.text_;
    }
    std::size_t hash() const { return type_.hash_code() ^ std::hash<std::string>{}(text_); }
    const std::string& text() const { return text_; }

private:
    std::type_index type_;
    int64_t number_ = 0;
    std::string text_;
};

}  // namespace Tavix::EventBusSystem
