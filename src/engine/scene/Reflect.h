#pragma once

#include "engine/scene/ValueTypes.h"

/// Tells the engine of a class: `REFLECT(HarbourBell, Component, FIELDS(Interval, Bell), OPERATIONS(Silence));`.
/// Fields are read from content, copied and animated; operations can be called by name, wired to events and fired by
/// clips. Both may be private, and those of the base are inherited. An operation is not overloaded and takes at most
/// one parameter, which is zero when the caller gives none; one that is a routine is started.
#define REFLECT(Class, Base, ...)                                                                                      \
    const ::skerrow::TypeInfo& Class::StaticType() {                                                                   \
        using Described [[maybe_unused]] = Class;                                                                      \
        static_assert(std::is_base_of_v<Base, Class> && ::skerrow::ReflectedClass<Base>);                              \
        static const ::skerrow::TypeInfo type(#Class, &Base::StaticType(), ::skerrow::detail::FactoryOf<Class>(),      \
                                              []<class T>(T*) { return SKERROW_HOOKS; }(static_cast<Class*>(nullptr)), \
                                              {__VA_ARGS__});                                                          \
        return type;                                                                                                   \
    }                                                                                                                  \
    const ::skerrow::TypeInfo& Class::RuntimeType() const {                                                            \
        return StaticType();                                                                                           \
    }                                                                                                                  \
    [[maybe_unused]] static const ::skerrow::TypeInfo& SKERROW_JOIN(registeredType, __LINE__) = Class::StaticType()

/// The same for a RECORD. Content writes one as a map, or as a list of its fields in order.
#define REFLECT_RECORD(Struct, ...)                                                                                    \
    const ::skerrow::TypeInfo& Struct::RecordType() {                                                                  \
        using Described = Struct;                                                                                      \
        static const ::skerrow::TypeInfo type(#Struct, nullptr, nullptr, 0, {__VA_ARGS__});                            \
        return type;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

#define FIELDS(...) SKERROW_EACH(SKERROW_FIELD, __VA_ARGS__)
#define OPERATIONS(...) SKERROW_EACH(SKERROW_OPERATION, __VA_ARGS__)

// clang-format off
#define SKERROW_FIELD(name)                                                                                            \
    ::skerrow::FieldInfo{#name, &::skerrow::ValueTypeOf<decltype(Described::name)>,                                    \
        [](void* erased) -> void* { return &::skerrow::detail::Restore<Described>(erased)->name; }}
#define SKERROW_OPERATION(name) ::skerrow::detail::Describe<Described, &Described::name>(#name)

// A hook that is still Component's own has the type of a member of Component.
#define SKERROW_HOOK(name) (requires { ::skerrow::detail::Inherited(&T::On##name); } ? 0u : ::skerrow::Hook::name)
#define SKERROW_HOOKS                                                                                                  \
    SKERROW_HOOK(FirstFrame) | SKERROW_HOOK(PhysicsStep) | SKERROW_HOOK(Update) | SKERROW_HOOK(LateUpdate) |           \
    SKERROW_HOOK(PoseChanged) | SKERROW_HOOK(ParentChanged) | SKERROW_HOOK(TriggerEnter) | SKERROW_HOOK(TriggerStay) | \
    SKERROW_HOOK(TriggerExit) | SKERROW_HOOK(CollisionEnter) | SKERROW_HOOK(CollisionStay)

// Applies a macro to each of up to 85 arguments: every rescan of the text takes one more.
#define SKERROW_EACH(apply, ...) SKERROW_RESCAN_64(SKERROW_EACH_STEP(apply, __VA_ARGS__))
#define SKERROW_EACH_STEP(apply, first, ...) apply(first) __VA_OPT__(, SKERROW_EACH_AGAIN SKERROW_PARENTHESES(apply, __VA_ARGS__))
#define SKERROW_EACH_AGAIN() SKERROW_EACH_STEP
#define SKERROW_PARENTHESES ()
#define SKERROW_RESCAN_64(...) SKERROW_RESCAN_16(SKERROW_RESCAN_16(SKERROW_RESCAN_16(SKERROW_RESCAN_16(__VA_ARGS__))))
#define SKERROW_RESCAN_16(...) SKERROW_RESCAN_4(SKERROW_RESCAN_4(SKERROW_RESCAN_4(SKERROW_RESCAN_4(__VA_ARGS__))))
#define SKERROW_RESCAN_4(...) SKERROW_RESCAN(SKERROW_RESCAN(SKERROW_RESCAN(SKERROW_RESCAN(__VA_ARGS__))))
#define SKERROW_RESCAN(...) __VA_ARGS__
#define SKERROW_JOIN(a, b) SKERROW_PASTE(a, b)
#define SKERROW_PASTE(a, b) a##b
// clang-format on

namespace skerrow::detail {

template <class... Parameters>
void Inherited(void (Component::*)(Parameters...));

template <class T>
T* Restore(void* erased) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<T*>(static_cast<Object*>(erased));
    else
        return static_cast<T*>(erased);
}

template <class T>
constexpr auto FactoryOf() -> Object* (*)() {
    if constexpr (std::is_default_constructible_v<T>)
        return []() -> Object* { return new T(); };
    else
        return nullptr;
}

[[noreturn]] void ThrowUnsuitableArgument(const std::type_info& wanted);
/// Hosted on the target if that is a component.
void StartOperation(Object& target, Routine routine);

/// The object as a T; for a scene object or component, also a T on the same object.
template <class T>
T* Counterpart(Object* object) {
    if (T* direct = As<T>(object))
        return direct;
    auto* component = As<Component>(object);
    SceneObject* carrier = component ? &component->Self() : As<SceneObject>(object);
    if constexpr (std::is_same_v<T, SceneObject>)
        return carrier;
    else
        return carrier ? carrier->Get<T>() : nullptr;
}

template <class T>
struct Pointee {};
template <class T>
struct Pointee<T*> : std::type_identity<T> {};
template <class T>
struct Pointee<Ref<T>> : std::type_identity<T> {};

template <class T>
T ConvertArgument(const Argument& argument) {
    if (std::holds_alternative<std::monostate>(argument))
        return T();
    if constexpr (requires { typename Pointee<T>::type; }) {
        if (const auto* object = std::get_if<Ref<Object>>(&argument))
            return Counterpart<typename Pointee<T>::type>(*object);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (const auto* flag = std::get_if<bool>(&argument))
            return static_cast<T>(*flag);
        if (const auto* whole = std::get_if<int>(&argument))
            return static_cast<T>(*whole);
        if (const auto* real = std::get_if<float>(&argument); real && std::is_floating_point_v<T>)
            return static_cast<T>(*real);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Vec3>) {
        if (const auto* value = std::get_if<T>(&argument))
            return *value;
    }
    if constexpr (PlainValue<T>) {
        if (const auto* node = std::get_if<DataNode>(&argument))
            return node->As<T>();
    }
    ThrowUnsuitableArgument(typeid(T));
}

/// What an operation's argument is converted to.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using StoredAs = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

template <class Result, class Class, class... Parameters>
std::tuple<StoredAs<Parameters>...> ParametersOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
std::tuple<StoredAs<Parameters>...> ParametersOf(Result (Class::*)(Parameters...) const);

template <class T, auto method, class... Parameters>
OperationInfo Describe(std::string_view name, std::tuple<Parameters...>*) {
    static_assert(sizeof...(Parameters) <= 1, "an operation takes at most one parameter");
    return {name,
            [](Object& target, [[maybe_unused]] const Argument& argument) {
                const auto call = [&] {
                    return (static_cast<T&>(target).*method)(ConvertArgument<Parameters>(argument)...);
                };
                if constexpr (std::is_same_v<decltype(call()), Routine>)
                    StartOperation(target, call());
                else
                    call();
            },
            []([[maybe_unused]] const Argument& argument) { (ConvertArgument<Parameters>(argument), ...); }};
}

template <class T, auto method>
OperationInfo Describe(std::string_view name) {
    return Describe<T, method>(name, static_cast<decltype(ParametersOf(method))*>(nullptr));
}

} // namespace skerrow::detail
