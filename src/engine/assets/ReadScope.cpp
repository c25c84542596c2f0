/*
 * Turns what content writes about objects, assets and calls into the things themselves. Resolve
 * gets a candidate from Locate, which builds a map in place, follows an object path or loads a
 * resource, and then matches it against the wanted type. Field and record readers pass the scope
 * on, so that references in nested values start from the same object. The scope holds bare
 * pointers to its two objects and must not outlive them.
 */
#include "engine/assets/ReadScope.h"

#include "engine/assets/AssetBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAssets.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

namespace skerrow {
namespace {

// Only these forms lead to objects: "./Arm" and "$Hand" do, while "props/crate" is taken for a
// resource path.
bool NamesAnObject(std::string_view text) {
    return text.starts_with('$') || text == "." || text == ".." || text.starts_with("./") || text.starts_with("../");
}

// Takes lists of pointers as well as lists of values. The result views the members' own names, so
// it must not outlive them.
template <class Named>
std::vector<std::string_view> NamesOf(const Named& members) {
    std::vector<std::string_view> names;
    for (const auto& member : members) {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(member)>>)
            names.push_back(member->Name);
        else
            names.push_back(member.Name);
    }
    return names;
}

/// Goes down a generation at a time, so that a file's own objects win over those of the templates nested in it.
SceneObject& FindNearest(SceneObject& root, std::string_view name, const DataNode& reference) {
    // Serves as the queue of the search and as the list of names for the failure message. With
    // children A and B under the root, the first pass appends A and B, and the second appends the
    // children of both. The loop ends when a pass adds nothing.
    std::vector<SceneObject*> seen{&root};
    for (size_t begin = 0; begin < seen.size();) {
        const size_t end = seen.size();
        for (; begin < end; ++begin)
            std::ranges::copy(seen[begin]->Children(), std::back_inserter(seen));

        // Taken only after the copying, since growth can move the vector's storage. It leaves out
        // the root, which therefore never matches its own name.
        const std::span generation = std::span(seen).subspan(end);
        const auto matches = std::ranges::count(generation, name, &SceneObject::Name);
        // Only a tie within one generation is ambiguous; a deeper object of the same name is
        // simply hidden by the nearer one.
        if (matches > 1)
            reference.Fail(fmt::format("more than one object is named '{}'; start from a parent of it", name));
        if (matches == 1)
            return **std::ranges::find(generation, name, &SceneObject::Name);
    }
    reference.FailUnknown("object", name, NamesOf(seen));
}

SceneObject& TakeStep(SceneObject& from, std::string_view step, const DataNode& reference) {
    if (step == ".")
        return from;
    // Caught here so that climbing past the top gets its own message and not a list of children.
    if (step == ".." && !from.Parent())
        reference.Fail(fmt::format("'{}' leaves the template", reference.Text()));
    SceneObject* next = step == ".." ? from.Parent() : from.FindChild(step);
    if (!next)
        reference.FailUnknown("object", step, NamesOf(from.Children()));
    return *next;
}

} // namespace

const TypeInfo& ReadClass(const DataNode& name, const TypeInfo& base) {
    const TypeInfo* type = TypeInfo::Named(name.Text());
    if (!type || !type->IsA(base))
        name.FailUnknown(ToLower(base.Name) + " type", name.Text(), NamesOf(TypeInfo::AllDerivedFrom(base)));
    if (!type->Create)
        name.Fail(fmt::format("{} is abstract", type->Name));
    return *type;
}

// Cuts at the first arrow: "./Door -> Open" gives "./Door" and "Open".
std::pair<DataNode, DataNode> SplitAtArrow(const DataNode& node) {
    const std::string_view text = node.Text();
    const size_t arrow = text.find("->");
    if (arrow == text.npos)
        node.Fail(fmt::format("expected 'object -> name', not '{}'", text));
    return {node.WithText(Trim(text.substr(0, arrow))), node.WithText(Trim(text.substr(arrow + 2)))};
}

SceneObject& ReadScope::FindObject(const DataNode& reference) const {
    if (!Here || !NamesAnObject(reference.Text()))
        reference.Fail(fmt::format("'{}' names no object{}", reference.Text(),
                                   Here ? ": start with ./, ../ or $" : ": an asset can only name resources"));
    SceneObject* object = Here;
    for (std::string_view step : Split(reference.Text(), '/')) {
        // A step with '$' starts again from the file's root, whatever came before it.
        // "$Arm/../Hand" finds the nearest Arm, goes up to its parent and takes the child Hand.
        if (step.starts_with('$'))
            object = step == "$" ? FileRoot : &FindNearest(*FileRoot, step.substr(1), reference);
        else
            object = &TakeStep(*object, step, reference);
    }
    return *object;
}

Object& ReadScope::Locate(const DataNode& node, const WantedType& wanted) const {
    if (node.IsMap()) {
        // A map without signs of being an asset is still one when the wanted type defaults to an
        // asset class; otherwise it is read as a template.
        if (AssetBuilder::DescribesAsset(node) || (wanted.Default && wanted.Default->IsA(Asset::StaticType())))
            return SceneAssets::Build(node, wanted.Default, Here);
        return Resources::BuildTemplate(node);
    }
    if (NamesAnObject(node.Text()))
        return FindObject(node);

    // Called for its failure alone: it reports a path that leaves the folder or names nothing. A
    // null below then means that the resource is known but has nothing loaded.
    Resources::Description(node);
    Object* resource = Resources::LoadObject(node.Text());
    if (!resource)
        node.Fail(fmt::format("'{}' could not be loaded", node.Text()));
    return *resource;
}

Object* ReadScope::Resolve(const DataNode& node, const WantedType& wanted) const {
    if (node.IsEmpty())
        return nullptr;
    Object& found = Locate(node, wanted);
    if (wanted.Accepts(found))
        return &found;
    // An object that is not itself suitable stands for its first component that is.
    if (auto* object = As<SceneObject>(&found))
        for (Component* component : object->Components())
            if (wanted.Accepts(*component))
                return component;
    node.Fail(fmt::format("expected a {}, but {} is not one and has none", TypeName(wanted.Type), found.DebugName()));
}

void ReadScope::ReadField(const TypeInfo& type, void* instance, const DataNode& name, const DataNode& value) const {
    const FieldInfo* field = type.FindField(name.Text());
    if (!field)
        name.FailUnknown(fmt::format("{} field", type.Name), name.Text(), NamesOf(type.Fields));
    // The instance has to be of the given type, since a void pointer leaves nothing to check it
    // by.
    field->Value->Read(field->Locate(instance), value, *this);
}

void ReadScope::ReadRecord(const TypeInfo& type, void* record, const DataNode& node) const {
    if (!node.IsList()) {
        for (const auto& [name, value] : node.Entries())
            ReadField(type, record, name, value);
        return;
    }
    if (node.Items().size() > type.Fields.size())
        node.Fail(fmt::format("a {} has only {} fields", type.Name, type.Fields.size()));
    // A list fills the fields in the order the type holds them. Two values for a record of three
    // fields leave the third as it was.
    for (const FieldInfo* field = type.Fields.data(); const DataNode& value : node.Items()) {
        field->Value->Read(field->Locate(record), value, *this);
        ++field;
    }
}

std::vector<WiredCall> ReadScope::ReadWiring(const DataNode& node) const {
    std::vector<WiredCall> calls;
    for (const DataNode& call : node.IsScalar() ? std::span(&node, 1) : node.Items())
        calls.push_back(ReadCall(call));
    return calls;
}

WiredCall ReadScope::ReadCall(const DataNode& node) const {
    const auto [reference, invocation] = SplitAtArrow(node);
    std::string_view name = invocation.Text();
    WiredCall call;
    // For "Open(3)" the bracket is at 4 and the length is 7, so the argument is the 1 character
    // from 5, "3", and the name shrinks to "Open". Without brackets the call keeps its default
    // value.
    if (const size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
        const DataNode argument = node.WithText(name.substr(open + 1, name.size() - open - 2));
        call.Value = NamesAnObject(argument.Text()) ? Argument(Ref<Object>(FindObject(argument))) : argument;
        name = name.substr(0, open);
    }

    SceneObject& object = FindObject(reference);
    // Components come before the object, so an operation on a component wins over one of the same
    // name on the object itself.
    std::vector<Object*> receivers(object.Components().begin(), object.Components().end());
    receivers.push_back(&object);
    std::vector<std::string_view> known;
    for (Object* receiver : receivers) {
        if ((call.Operation = receiver->RuntimeType().FindOperation(name))) {
            call.Target = receiver;
            break;
        }
        std::ranges::copy(NamesOf(receiver->RuntimeType().Operations), std::back_inserter(known));
    }
    if (!call.Operation)
        node.FailUnknown("operation", name, known);

    // An unsuitable argument is reported at its place in the content while it is being read, not
    // when the call is made.
    try {
        call.Operation->Check(call.Value);
    } catch (const std::invalid_argument& unsuitable) {
        node.Fail(unsuitable.what());
    }
    return call;
}

} // namespace skerrow
