#pragma once

#include "engine/base/SmallBlocks.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace skerrow {

class Object;
class TypeInfo;

/// Never reused, and larger for objects made later. 0 stands for none.
using ObjectId = uint64_t;

namespace detail {

inline constexpr int ObjectSlotBits = 20;

struct ObjectSlot {
    ObjectId Id;
    Object* Occupant;
};

/// The low bits of an id name a slot, which holds that id for as long as the object lives.
extern ObjectSlot ObjectSlots[1 << ObjectSlotBits];

inline ObjectSlot& SlotOf(ObjectId id) {
    return ObjectSlots[id & ((1 << ObjectSlotBits) - 1)];
}
inline bool IsAlive(ObjectId id) {
    return id != 0 && SlotOf(id).Id == id;
}

} // namespace detail

/// The root of scene objects, components and assets: whatever can be destroyed while others still know of it.
///
/// Destruction and freeing are apart. Once an object is destroyed every Ref to it tests false, but its memory stays
/// until nothing holds it, and at least until the frame's end. So `this` is always valid.
class Object : public SmallAllocated {
public:
    using Reflected = Object;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The living object with this id, or null.
    static Object* WithId(ObjectId id) { return detail::IsAlive(id) ? detail::SlotOf(id).Occupant : nullptr; }

    ObjectId InstanceId() const { return Identity; }
    bool IsDestroyed() const { return !detail::IsAlive(Identity); }
    /// Destroy has been called, though it may not have taken effect yet.
    bool IsDoomed() const { return Doomed; }

    static const TypeInfo& StaticType();
    virtual const TypeInfo& RuntimeType() const;
    std::string_view ClassName() const;
    bool IsA(const TypeInfo& type) const;
    template <class T>
    bool IsExactly() const {
        return &RuntimeType() == &T::StaticType();
    }

    /// Names the object in a log line.
    virtual std::string DebugName() const;

protected:
    Object();
    virtual ~Object();

    /// Runs the object's last hooks and calls Expire.
    virtual void TearDown() { Expire(); }
    /// From here on every Ref to the object tests false.
    void Expire();

private:
    friend class Lifetimes;
    friend class Copier;

    ObjectId Identity;
    /// This object's copy, while a Copier is at work.
    mutable Object* Twin = nullptr;
    mutable uint32_t Holds = 0;
    mutable bool AwaitsCollection = false;
    bool Doomed = false;
    bool TornDown = false;
};

/// Takes effect at the frame's end. Null, or a second call, is harmless.
void Destroy(Object* object);
void DestroyNow(Object* object);
void DestroyAfter(Object* object, float scaledSeconds);
inline void Destroy(Object& object) {
    Destroy(&object);
}
inline void DestroyNow(Object& object) {
    DestroyNow(&object);
}
inline void DestroyAfter(Object& object, float scaledSeconds) {
    DestroyAfter(&object, scaledSeconds);
}

/// A class that has its own REFLECTED line.
template <class T>
concept ReflectedClass = std::is_same_v<typename T::Reflected, std::remove_cv_t<T>> && std::is_base_of_v<Object, T>;

/// The object as a class or interface; null when it is not one, or is null.
template <class T, class From>
T* As(From* object) {
    if constexpr (ReflectedClass<T> && std::is_base_of_v<Object, From> && std::is_base_of_v<From, T>)
        return object && object->IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
    else
        return dynamic_cast<T*>(object);
}

void ReportFailure(const Object* culprit, const std::exception& failure);

/// Runs the work; if it throws, logs an error that names the culprit and returns normally. A loop that calls
/// other objects makes each call through this, so that one of them cannot end the loop.
template <class Work>
void Guarded(const Object* culprit, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure);
    }
}

/// The engine's own side of object lifetimes. Gameplay code uses Held instead.
class Lifetimes {
public:
    static void Hold(const Object& object) { ++object.Holds; }
    static void Release(const Object& object) {
        if (--object.Holds == 0)
            QueueCollection(object);
    }

    static void Doom(Object& object);
    /// Marks the object as on its way out; false when it already was.
    static bool BeginTearDown(Object& object);
    static void TearDown(Object& object);

    /// The frame's last step: destroys what is doomed and frees what nothing holds.
    static void Collect();
    static void DestroyEverything();
    /// Every object that is not destroyed, oldest first.
    static std::vector<Object*> Living();
    static size_t CountInMemory();

private:
    static void QueueCollection(const Object& object);
};

} // namespace skerrow
