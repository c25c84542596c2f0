#pragma once

#include "engine/scene/Message.h"

#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Goes first in every component and asset class; its REFLECT line (Reflect.h) goes in the .cpp file.
#define REFLECTED(Class)                                                                                               \
public:                                                                                                                \
    using Reflected = Class;                                                                                           \
    static const ::skerrow::TypeInfo& StaticType();                                                                    \
    const ::skerrow::TypeInfo& RuntimeType() const override;                                                           \
                                                                                                                       \
private:                                                                                                               \
    static_assert(true)

/// Goes in a plain struct that is to be a field in content; its REFLECT_RECORD line goes in the .cpp file.
#define RECORD(Struct)                                                                                                 \
    using Record = Struct;                                                                                             \
    static const ::skerrow::TypeInfo& RecordType()

namespace skerrow {

class Copier;
class ReadScope;

/// How values of one C++ type are read from content and copied.
struct ValueType {
    const std::type_info& Type;
    void (*Read)(void* value, const DataNode& node, const ReadScope& scope);
    void (*Copy)(void* to, const void* from);
    /// Set when the value is a record.
    const TypeInfo& (*Record)();
};

class FieldInfo {
public:
    std::string_view Name;
    const ValueType* Value;
    /// Takes a record, or an object as an Object*.
    void* (*Locate)(void* instance);
};

class OperationInfo {
public:
    std::string_view Name;
    /// Throws when the argument does not suit.
    void (*Call)(Object& target, const Argument& argument);
    /// Throws as Call would, but calls nothing.
    void (*Check)(const Argument& argument);
};

/// What the engine knows of a class or record: its name, base, fields and operations.
class TypeInfo {
public:
    /// A piece of a REFLECT line.
    struct Member {
        Member(FieldInfo field) : Field(field) {}
        Member(OperationInfo operation) : Operation(operation) {}

        FieldInfo Field{};
        OperationInfo Operation{};
    };

    TypeInfo(std::string_view name, const TypeInfo* base, Object* (*create)(), uint32_t hooks,
             std::initializer_list<Member> members);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// The object class with this name, or null.
    static const TypeInfo* Named(std::string_view name);
    /// Every class derived from the base, sorted by name.
    static std::vector<const TypeInfo*> AllDerivedFrom(const TypeInfo& base);

    bool IsA(const TypeInfo& other) const {
        const size_t depth = other.Lineage.size() - 1;
        return depth < Lineage.size() && Lineage[depth] == &other;
    }

    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// A bit that stands for the operation name, so that a search can pass over what cannot have it.
    static uint64_t OperationBit(std::string_view name);
    /// Whether the class may have an operation of a name with these bits; false means it has none.
    bool MayHaveOperation(uint64_t bits) const { return (OperationBits & bits) != 0; }

    const std::string_view Name;
    /// Null for an abstract class or a record.
    Object* (*const Create)();
    /// The Hook bits of the component hooks that the class overrides.
    const uint32_t Hooks;
    /// Inherited ones included, the base's first.
    std::vector<FieldInfo> Fields;
    std::vector<OperationInfo> Operations;
    /// The bits of every operation's name.
    uint64_t OperationBits = 0;

private:
    /// From Object down to this type.
    std::vector<const TypeInfo*> Lineage;
};

/// A field of one object, as animation finds it.
struct FieldAccess {
    void* Address = nullptr;
    const ValueType* Value = nullptr;

    explicit operator bool() const { return Address != nullptr; }
    /// Null when the field is of another type.
    template <class T>
    T* As() const {
        return Address && Value->Type == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }
};

/// Finds "Field" or "Record.Field". The address is good for as long as the object lives.
FieldAccess FindField(Object& object, std::string_view path);

} // namespace skerrow
