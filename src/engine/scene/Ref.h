#pragma once

#include "engine/scene/Object.h"

#include <compare>
#include <concepts>
#include <functional>
#include <typeinfo>
#include <utility>

namespace skerrow {

template <class T>
class Held;

namespace detail {

/// Takes the type of a pointer, since the pointee may be incomplete.
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

template <class T>
const Object* ObjectBehind(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>)
        return pointer;
    else
        return dynamic_cast<const Object*>(pointer);
}

/// Checks for the same type first, so that the same type may be incomplete.
template <class From, class To>
concept DerivedPointer = !std::same_as<From, To> && std::convertible_to<From*, To*>;

} // namespace detail

/// A weak handle: the way to keep an object, or one of its interfaces, beyond the current call. It tests false and
/// converts to a null pointer once the object is destroyed, yet still compares and hashes by the object's id.
/// Reaching through a dead or empty one throws, which the engine logs as an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Pointer(object), Identity(object ? detail::ObjectBehind(object)->InstanceId() : 0) {}
    template <class U>
        requires std::same_as<U, T> || detail::DerivedPointer<U, T>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <detail::DerivedPointer<T> U>
    Ref(const Ref<U>& other) : Pointer(other.Get()), Identity(other.Id()) {}
    template <class U>
    Ref(const Held<U>& held) : Ref(held.Get()) {}

    T* Get() const { return detail::IsAlive(Identity) ? Pointer : nullptr; }
    ObjectId Id() const { return Identity; }

    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!detail::IsAlive(Identity))
            detail::ThrowDeadReference(typeid(T*), Identity != 0);
        return Pointer;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity == other.Id();
    }
    template <class U>
    std::strong_ordering operator<=>(const Ref<U>& other) const {
        return Identity <=> other.Id();
    }

private:
    friend class Copier;

    T* Pointer = nullptr;
    ObjectId Identity = 0;
};

/// A counting handle, for copies of assets: such a copy ends at Destroy or when its last holder lets go. Like a Ref
/// it tests false once the object is destroyed, but it can still be reached through.
template <class T>
class Held {
public:
    Held() = default;
    Held(std::nullptr_t) {}
    Held(T* object) : Held(object, detail::ObjectBehind(object)) {}
    Held(const Held& other) : Held(other.Pointer, other.Kept) {}
    Held(Held&& other) noexcept : Pointer(std::exchange(other.Pointer, {})), Kept(std::exchange(other.Kept, {})) {}
    template <detail::DerivedPointer<T> U>
    Held(const Held<U>& other) : Held(other.Pointer, other.Kept) {}
    template <class U>
    Held(const Ref<U>& ref) : Held(static_cast<T*>(ref.Get())) {}

    ~Held() {
        if (Kept)
            Lifetimes::Release(*Kept);
    }

    Held& operator=(Held other) noexcept {
        std::swap(Pointer, other.Pointer);
        std::swap(Kept, other.Kept);
        return *this;
    }

    T* Get() const { return Kept && !Kept->IsDestroyed() ? Pointer : nullptr; }

    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Pointer)
            detail::ThrowDeadReference(typeid(T*), false);
        return Pointer;
    }

    template <class U>
    bool operator==(const Held<U>& other) const {
        return Kept == other.Kept;
    }

private:
    template <class>
    friend class Held;

    Held(T* pointer, const Object* kept) : Pointer(pointer), Kept(kept) {
        if (Kept)
            Lifetimes::Hold(*Kept);
    }

    T* Pointer = nullptr;
    const Object* Kept = nullptr;
};

template <class T, class From>
T* As(const Ref<From>& object) {
    return As<T>(object.Get());
}

template <class T, class From>
T* As(const Held<From>& object) {
    return As<T>(object.Get());
}

} // namespace skerrow

template <class T>
struct std::hash<skerrow::Ref<T>> {
    size_t operator()(const skerrow::Ref<T>& ref) const { return ref.Id(); }
};
