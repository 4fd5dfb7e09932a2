#pragma once
#include <typeindex>

#include "runtime/events/EventTag.h"

namespace Tavix::EventBusSystem {

// (tag, event type): the type is the static type named at the call.
struct DictionaryKey {
    EventTag tag;
    std::type_index type;

    bool operator==(const DictionaryKey& o) const { return type == o.type && tag == o.tag; }
};

struct DictionaryKeyHash {
    std::size_t operator()(const DictionaryKey& k) const { return k.tag.hash() ^ k.type.hash_code(); }
};

}  // namespace Tavix::EventBusSystem
