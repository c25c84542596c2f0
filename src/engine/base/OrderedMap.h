#pragma once

#include "engine/base/Lists.h"

#include <utility>
#include <vector>

namespace skerrow {

/// A small map that keeps its entries in the order they were added. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    /// The key's value, or null. Adding an entry invalidates it.
    const Value* Find(const auto& key) const {
        const auto* entry = FindIf(Entries, [&](const Entry& candidate) { return candidate.first == key; });
        return entry ? &entry->second : nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Adds the key when it is missing.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : Entries.emplace_back(key, Value()).second;
    }

    auto begin() { return Entries.begin(); }
    auto end() { return Entries.end(); }
    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }
    size_t size() const { return Entries.size(); }
    bool empty() const { return Entries.empty(); }
    bool operator==(const OrderedMap&) const = default;

private:
    using Entry = std::pair<Key, Value>;
    std::vector<Entry> Entries;
};

} // namespace skerrow
