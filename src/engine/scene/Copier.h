#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Makes copies of objects. While it works each original knows its twin, so that references can follow.
class Copier {
public:
    static void CopyObject(Object& to, const Object& from);
    static void CopyFields(const TypeInfo& type, void* to, const void* from);
    static void CopyWiring(EventBase& to, const EventBase& from);

    static Object& Spawn(const Object& original, SceneObject* parent, const detail::Placement* placement);
    static Component& AddCopy(const Component& original, SceneObject& target);

    /// The same reference, or one to the twin if its object is being copied too.
    template <class T>
    static Ref<T> Redirect(Ref<T> ref) {
        const Object* original = Object::WithId(ref.Identity);
        if (original && original->Twin) {
            // Twins are of one class, so a base or interface lies at the same offset in both.
            const uintptr_t offset = reinterpret_cast<uintptr_t>(ref.Pointer) - reinterpret_cast<uintptr_t>(original);
            ref.Pointer = reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(original->Twin) + offset);
            ref.Identity = original->Twin->Identity;
        }
        return ref;
    }

private:
    static SceneObject& CopyShape(const SceneObject& original, SceneObject* parent);
    static void FillTwins(const SceneObject& original);
    static void ForgetTwins(const SceneObject& original);
};

} // namespace skerrow
