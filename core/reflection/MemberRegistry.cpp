/*
 * Keeps one entry per registered class and maps the types that can lead to an object of it onto
 * that entry. Registration creates the entry first, then the holders pointing at it, then its
 * members. A look-up runs the other way: a value's type picks a holder, whose function yields the
 * address a member's getter reads from.
 */
#include "core/reflection/MemberRegistry.h"

#include <boost/core/demangle.hpp>
#include <unordered_map>

namespace Tavix {

namespace {

struct Holder {
    // Borrowed from Tables::types, where entries are reused and never erased, so it stays valid.
    const MemberRegistry::TypeEntry* entry;
    const void* (*address)(const std::any&);
};

// Filled at start-up by the registering classes; read by the look-ups.
struct Tables {
    std::unordered_map<std::type_index, std::unique_ptr<MemberRegistry::TypeEntry>> types;
    std::unordered_map<std::type_index, Holder> holders;
};

Tables& GetTables() {
    // Built on the first call, so registrations during static initialisation work in whatever
    // order the files start.
    static Tables tables;
    return tables;
}

}  // namespace

const MemberRegistry::Member* MemberRegistry::TypeEntry::Find(std::string_view name, bool property,
                                                              BindingFlags flags) const {
    for (const Member& m : members) {
        if (m.isProperty != property || m.name != name) continue;
        // Each pair needs a flag: Instance alone matches nothing, because the access test then
        // fails.
        const bool scope = HasFlag(flags, m.isStatic ? BindingFlags::Static : BindingFlags::Instance);
        const bool access = HasFlag(flags, m.isPublic ? BindingFlags::Public : BindingFlags::NonPublic);
        if (scope && access) return &m;
    }
    return nullptr;
}

MemberRegistry::TypeEntry& MemberRegistry::Add(std::type_index type, std::string shortName) {
    auto& slot = GetTables().types[type];
    if (!slot) slot = std::make_unique<TypeEntry>();
    slot->shortName = std::move(shortName);
    // Registering again keeps the entry's address but invalidates Member pointers handed out
    // earlier.
    slot->members.clear();
    return *slot;
}

void MemberRegistry::AddHolder(std::type_index holder, const TypeEntry& entry, const void* (*address)(const std::any&)) {
    GetTables().holders[holder] = Holder{&entry, address};
}

const MemberRegistry::TypeEntry* MemberRegistry::Find(std::type_index type) {
    auto& types = GetTables().types;
    auto it = types.find(type);
    return it == types.end() ? nullptr : it->second.get();
}

std::string MemberRegistry::ShortName(std::type_index type) {
    if (const TypeEntry* entry = Find(type)) return entry->shortName;
    std::string full = boost::core::demangle(type.name());
    // Drop namespaces, but not inside template arguments.
    size_t cut = 0, depth = 0;
    // "Tavix::Box<Tavix::Item>" sets cut to 7 and gives "Box<Tavix::Item>".
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        else if (full[i] == '>' && depth > 0) --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

MemberRegistry::Target MemberRegistry::ResolveAny(const std::any& value) {
    if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return Target{nullptr, nullptr, true, "null"};
    auto& holders = GetTables().holders;
    auto it = holders.find(value.type());
    // An unregistered type is not null, so callers report a missing member instead.
    if (it == holders.end()) return Target{nullptr, nullptr, false, ShortName(value.type())};
    const void* address = it->second.address(value);
    return Target{it->second.entry, address, address == nullptr, it->second.entry->shortName};
}

}  // namespace Tavix
