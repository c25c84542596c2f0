/*
 * Gives each type that a reflected field can have one way to be read from content and one to be
 * copied, and packs the two into a ValueType. Codec<T> is chosen at compile time; the container
 * versions hand their elements to the Codec of the element type, so nested types work to any
 * depth. ValueTypeOf<T> then hides T behind void pointers, which is the form that FieldInfo refers
 * to.
 */
#pragma once

#include "engine/assets/ReadScope.h"
#include "engine/scene/Copier.h"

#include <array>
#include <map>
#include <optional>

// The types that a reflected field can have: whatever has a ReadValue overload, records, Ref, Held and Event, and
// vectors, arrays, maps, optionals and shared pointers of those.
namespace skerrow {

template <class T>
concept PlainValue = requires(const DataNode& node, T& value) { ReadValue(node, value); };

// The struct must name itself: one that merely inherits Record from a base names the base and does
// not qualify, so the base's fields cannot pass for its own.
template <class T>
concept RecordValue = std::is_same_v<typename T::Record, T>;

// Handles whatever has no specialisation below. ReadValue is tried first, so a record that also
// has an overload is read by that and copied by plain assignment.
template <class T>
struct Codec {
    static_assert(PlainValue<T> || RecordValue<T> || std::is_base_of_v<EventBase, T>,
                  "a field's type needs a ReadValue overload or a RECORD line; an enumeration needs ENUM");

    static void Read(T& value, const DataNode& node, const ReadScope& scope) {
        if constexpr (PlainValue<T>)
            ReadValue(node, value);
        else if constexpr (RecordValue<T>)
            scope.ReadRecord(T::RecordType(), &value, node);
        else
            value.Wired = scope.ReadWiring(node);
    }

    static void Copy(T& to, const T& from) {
        if constexpr (PlainValue<T>)
            to = from;
        else if constexpr (RecordValue<T>)
            Copier::CopyFields(T::RecordType(), &to, &from);
        else
            Copier::CopyWiring(to, from);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, const ReadScope& scope) {
        // Naming the size forces a complete T, which the casts below need.
        static_assert(sizeof(T) > 0, "include the header of every class that a reflected Ref names");
        const auto accepts = [](Object& object) { return As<T>(&object) != nullptr; };
        value = As<T>(scope.Resolve(node, {typeid(T), accepts, DefaultType()}));
    }

    static void Copy(Ref<T>& to, const Ref<T>& from) { to = Copier::Redirect(from); }

private:
    // Null when T does not satisfy ReflectedClass, in which case Resolve gets only the type and
    // the test to go by.
    static const TypeInfo* DefaultType() {
        if constexpr (ReflectedClass<T>)
            return &T::StaticType();
        else
            return nullptr;
    }
};

template <class T>
struct Codec<Held<T>> {
    // Reads by way of a Ref, so that both kinds of reference resolve by the same rules.
    static void Read(Held<T>& value, const DataNode& node, const ReadScope& scope) {
        Ref<T> found;
        Codec<Ref<T>>::Read(found, node, scope);
        value = found;
    }

    // Unlike a Ref, this does not pass through Copier::Redirect, so the copy holds what the source
    // holds.
    static void Copy(Held<T>& to, const Held<T>& from) { to = from; }
};

/// A variant that states a list replaces the whole of it.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const DataNode& node, const ReadScope& scope) {
        list.clear();
        for (const DataNode& item : node.Items()) {
            // Each item starts from a fresh value, so nothing of the former list shows through.
            T value{};
            Codec<T>::Read(value, item, scope);
            list.push_back(std::move(value));
        }
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from) {
        if constexpr (PlainValue<T>) {
            to = from;
        } else {
            // Elements that are not plain need their own Codec, for instance to redirect a Ref.
            // They are copied into new elements, not over the old ones.
            to = std::vector<T>(from.size());
            for (size_t i = 0; i < from.size(); ++i)
                Codec<T>::Copy(to[i], from[i]);
        }
    }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const DataNode& node, const ReadScope& scope) {
        // The length is fixed, so a list that is shorter or longer is refused before any element
        // is changed.
        if (node.Items().size() != Size)
            node.Fail("expected a list of " + std::to_string(Size));
        for (size_t i = 0; i < Size; ++i)
            Codec<T>::Read(list[i], node.Items()[i], scope);
    }

    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from) {
        for (size_t i = 0; i < Size; ++i)
            Codec<T>::Copy(to[i], from[i]);
    }
};

/// A variant adds to a map, or changes single entries.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Read(std::map<Key, T, Order>& map, const DataNode& node, const ReadScope& scope) {
        // Indexing creates a missing entry and otherwise reads into the present one. Numbers {a:
        // 1, b: 2} read with {b: 3, c: 4} become {a: 1, b: 3, c: 4}.
        for (const DataNode::Entry& entry : node.Entries())
            Codec<T>::Read(map[entry.Key.As<Key>()], entry.Value, scope);
    }

    static void Copy(std::map<Key, T, Order>& to, const std::map<Key, T, Order>& from) {
        // Copying does not merge as reading does: entries that only the target had must go.
        to.clear();
        for (const auto& [key, value] : from)
            Codec<T>::Copy(to[key], value);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, const ReadScope& scope) {
        // An empty node clears the value. Any other is read into the value already there, or into
        // a new one if there is none.
        if (node.IsEmpty())
            value.reset();
        else
            Codec<T>::Read(value ? *value : value.emplace(), node, scope);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from) {
        to.reset();
        if (from)
            Codec<T>::Copy(to.emplace(), *from);
    }
};

/// A copy gets a record of its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataNode& node, const ReadScope& scope) {
        // An existing record is changed in place, so everyone who shares the pointer sees it.
        if (!value)
            value = std::make_shared<T>();
        Codec<T>::Read(*value, node, scope);
    }

    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
        // A null source gives a null copy.
        to = from ? std::make_shared<T>() : nullptr;
        if (from)
            Codec<T>::Copy(*to, *from);
    }
};

namespace detail {

// Returns the function and not its TypeInfo, so that ValueTypeOf can be a compile-time constant. A
// null result tells FindField that a path cannot go deeper.
template <class T>
constexpr auto RecordTypeOf() -> const TypeInfo& (*)() {
    if constexpr (RecordValue<T>)
        return &T::RecordType;
    else
        return nullptr;
}

} // namespace detail

// There is one constant for each type. Read and Copy cast without checking, so the pointers passed
// to them must point to a T.
template <class T>
inline constexpr ValueType ValueTypeOf{
    typeid(T),
    [](void* value, const DataNode& node, const ReadScope& scope) {
        Codec<T>::Read(*static_cast<T*>(value), node, scope);
    },
    [](void* to, const void* from) { Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from)); },
    detail::RecordTypeOf<T>()};

} // namespace skerrow
