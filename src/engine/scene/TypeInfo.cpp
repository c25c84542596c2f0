/*
 * Builds the description of each class or record from its base and its own members, and answers
 * lookups by name. Types with a base are entered in a shared table as they are constructed, and
 * Named and AllDerivedFrom search that table. FindField walks a dotted path from an object through
 * nested records to the address of a value.
 */
#include "engine/scene/TypeInfo.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Reflect.h"

#include <map>

namespace skerrow {
namespace {

// A static inside the function exists by the first registration, in whatever order global
// TypeInfos are constructed. The keys are views, so the names must outlive the table.
std::map<std::string_view, const TypeInfo*>& Classes() {
    static std::map<std::string_view, const TypeInfo*> classes;
    return classes;
}

/// From the back, so that a class's own member hides an inherited one.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.Name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

TypeInfo::TypeInfo(std::string_view name, const TypeInfo* base, Object* (*create)(), uint32_t hooks,
                   std::initializer_list<Member> members)
    : Name(name), Create(create), Hooks(hooks) {
    // The base must be fully constructed by now, since its lists are copied. A type without a base
    // is not entered in the table, so Named does not find it.
    if (base) {
        Fields = base->Fields;
        Operations = base->Operations;
        Lineage = base->Lineage;
        if (!Classes().emplace(name, this).second)
            throw std::logic_error(fmt::format("two classes are named {}", name));
    }
    // A type stands in its own lineage at the index equal to its depth, which lets IsA compare a
    // single entry.
    Lineage.push_back(this);
    for (const Member& member : members) {
        if (member.Field.Value)
            Fields.push_back(member.Field);
        else
            Operations.push_back(member.Operation);
    }
    for (const OperationInfo& operation : Operations)
        OperationBits |= OperationBit(operation.Name);
}

uint64_t TypeInfo::OperationBit(std::string_view name) {
    uint64_t hash = 14695981039346656037u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    // The top six bits of the hash pick one of 64 positions. Different names can share a bit, so a
    // match only means that a real lookup is worthwhile.
    return uint64_t{1} << (hash >> 58);
}

const TypeInfo* TypeInfo::Named(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::AllDerivedFrom(const TypeInfo& base) {
    std::vector<const TypeInfo*> derived;
    for (const auto& [name, type] : Classes())
        if (type != &base && type->IsA(base))
            derived.push_back(type);
    return derived;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindNamed(Fields, name);
}
const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    return FindNamed(Operations, name);
}

FieldAccess FindField(Object& object, std::string_view path) {
    FieldAccess access{&object};
    const TypeInfo* type = &object.RuntimeType();
    for (std::string_view name : Split(path, '.')) {
        const FieldInfo* field = type ? type->FindField(name) : nullptr;
        if (!field)
            return {};
        access = {field->Locate(access.Address), field->Value};
        // A value that is not a record leaves no type, so a further name in the path ends in an
        // empty result.
        type = field->Value->Record ? &field->Value->Record() : nullptr;
    }
    return access;
}

void detail::ThrowUnsuitableArgument(const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("the operation takes a {}", TypeName(wanted)));
}

void detail::StartOperation(Object& target, Routine routine) {
    // Only a routine with a host can be reached by StopAllOn; other objects cannot be hosts.
    if (auto* host = As<Component>(&target))
        host->StartRoutine(std::move(routine));
    else
        StartUnhostedRoutine(std::move(routine));
}

} // namespace skerrow
