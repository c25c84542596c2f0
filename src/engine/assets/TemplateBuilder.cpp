/*
 * Builds a tree of dormant objects from a description in separate phases. The constructor applies
 * the description, with bases before what varies them, and gathers a plan of components and fields
 * for each object; it then makes the components from the finished plans. ReadFields comes last and
 * by a separate call, so that references in fields can find any object or component of the tree,
 * and so that a caller can record the root first. Each planned field carries the scope it was
 * written in.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/Resources.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"

namespace skerrow {
namespace {

bool SaysRemove(const DataNode& value) {
    return value.IsScalar() && value.Text() == "remove";
}

/// "Collider#2" gives "Collider" and "#2".
std::pair<std::string_view, std::string_view> SplitKey(std::string_view key) {
    // Without a '#', find gives npos, which min turns into the length: "Collider" gives "Collider"
    // and an empty suffix.
    const size_t hash = std::min(key.find('#'), key.size());
    return {key.substr(0, hash), key.substr(hash)};
}

template <class Step>
void ForEachEntry(const DataNode& description, std::string_view key, Step step) {
    // Each entry is guarded by itself, so a mistake in one is reported and the rest still apply.
    if (const DataNode* map = description.Find(key))
        for (const DataNode::Entry& entry : map->Entries())
            Guarded(nullptr, [&] { step(entry); });
}

} // namespace

TemplateBuilder::TemplateBuilder(const DataNode& description, std::string_view name)
    : Tree(SceneObject::CreateDormant(nullptr)) {
    Tree.Name = name;
    // A failure here still leaves a usable tree, whose components are made from whatever was
    // planned before it.
    Guarded(nullptr, [&] { Apply(Tree, description, Tree); });
    MakeComponents(Tree);
}

SceneObject* TemplateBuilder::BuildScene(std::string_view name, std::string* unreadable) {
    std::optional<DataNode> description;
    // Only a file that cannot be loaded, or that has keys other than these two, counts as
    // unreadable. Later mistakes are reported as they are met and do not reach the caller's
    // string.
    try {
        description = DataNode::Load(fmt::format("scenes/{}.yaml", name));
        description->AllowOnly({"base", "children"});
    } catch (const std::exception& failure) {
        if (!unreadable)
            ReportFailure(nullptr, failure);
        else
            *unreadable = failure.what();
        return nullptr;
    }
    SceneObject* root = nullptr;
    Guarded(nullptr, [&] {
        TemplateBuilder builder(*description, name);
        builder.ReadFields();
        root = &builder.Root();
    });
    return root;
}

void TemplateBuilder::Apply(SceneObject& object, const DataNode& description, SceneObject& fileRoot) {
    description.AllowOnly({"base", "with", "name", "tag", "layer", "active", "position", "rotation", "scale",
                           "components", "children", "exposes"});
    // The base goes first, so that everything below overrides it.
    if (const DataNode* base = description.Find("base"))
        ApplyBase(object, *base);
    ApplyProperties(object, description);

    const ReadScope scope(object, fileRoot);
    // A fresh number for each description applied, by which ApplyComponent tells the components
    // planned here from inherited ones.
    const int origin = ++DescriptionsApplied;
    // The order matters: exposes can name fields of the components and children planned just
    // before it, and with sets aliases that the base or this description has exposed.
    ForEachEntry(description, "components", [&](const auto& entry) { ApplyComponent(object, entry, scope, origin); });
    ForEachEntry(description, "children", [&](const auto& entry) { ApplyChild(object, entry, fileRoot); });
    ForEachEntry(description, "exposes", [&](const auto& entry) { Expose(object, entry, scope); });
    ForEachEntry(description, "with", [&](const auto& entry) { ApplyExposed(object, entry, scope); });
}

void TemplateBuilder::ApplyBase(SceneObject& object, const DataNode& path) {
    // OpenBases holds the paths being applied at this moment. If a is based on b and b on a, the
    // second a is found here instead of recursing without end.
    if (Contains(OpenBases, path.Text()))
        path.Fail(fmt::format("'{}' is a variant or a part of itself", path.Text()));
    const DataNode base = Resources::Description(path);
    OpenBases.push_back(path.Text());
    // The object is its own file root here, so '$' in the base's file searches the base's tree and
    // not the one around it.
    Guarded(nullptr, [&] { Apply(object, base, object); });
    OpenBases.pop_back();
}

void TemplateBuilder::ApplyProperties(SceneObject& object, const DataNode& description) {
    // A key that is absent falls back to the current value, which keeps what the base has set.
    object.Name = description.ValueOr("name", object.Name);
    object.Tag = description.ValueOr("tag", object.Tag);
    object.Active = description.ValueOr("active", object.Active);
    object.Offset = description.ValueOr("position", object.Offset);
    object.Turn = description.ValueOr("rotation", object.Turn);
    object.Scaling = description.ValueOr("scale", object.Scaling);
    if (const DataNode* layer = description.Find("layer")) {
        object.SetLayer(ReadLayer(*layer));
        // Stops MakeComponents from replacing this layer with the parent's.
        Plans[&object].HasOwnLayer = true;
    }
}

void TemplateBuilder::ApplyComponent(SceneObject& object, const DataNode::Entry& entry, const ReadScope& scope,
                                     int origin) {
    const auto [className, suffix] = SplitKey(entry.Key.Text());
    const TypeInfo& type = ReadClass(entry.Key.WithText(className), Component::StaticType());

    // Exposed fields point at these entries, and a deque does not move its elements when more are
    // appended.
    std::deque<PlannedComponent>& planned = Plans[&object].Components;
    const auto inherited = [&](auto matches) {
        return FindIf(planned, [&](const PlannedComponent& other) {
            // Entries of the same description are passed over, so Collider and BoxCollider written
            // side by side stay two components even if one derives from the other.
            return other.Type && other.Origin != origin && other.Suffix == suffix && matches(*other.Type);
        });
    };
    PlannedComponent* component = inherited([&](const TypeInfo& other) { return &other == &type; });
    if (SaysRemove(entry.Value)) {
        if (!component)
            entry.Key.Fail(fmt::format("the base has no {} to remove", entry.Key.Text()));
        // The entry stays without a type, since erasing it would move others that exposed fields
        // point at.
        component->Type = nullptr;
        return;
    }

    // With no exact match, a component whose class this one derives from is taken over. If
    // BoxCollider derives from Collider, it replaces the base's Collider and keeps the fields
    // planned for it.
    if (!component)
        component = inherited([&](const TypeInfo& other) { return type.IsA(other); });
    if (!component)
        component = &planned.emplace_back(PlannedComponent{&type, std::string(suffix), origin});
    component->Type = &type;
    // Added after the inherited fields, so that ReadFields writes these last and they win.
    for (const auto& [name, value] : entry.Value.Entries())
        component->Fields.push_back({name, value, scope});
}

void TemplateBuilder::ApplyChild(SceneObject& object, const DataNode::Entry& entry, SceneObject& fileRoot) {
    const std::vector<std::string_view> steps = Split(entry.Key.Text(), '/');
    SceneObject* parent = &object;
    // For "Body/Arm/Hand", Body and Arm must exist already; only Hand may be new.
    for (std::string_view step : std::span(steps).first(steps.size() - 1))
        if (!(parent = ChildWithKey(*parent, step)))
            entry.Key.Fail(fmt::format("there is no child '{}' on this path", step));

    SceneObject* child = ChildWithKey(*parent, steps.back());
    if (SaysRemove(entry.Value)) {
        if (!child)
            entry.Key.Fail(fmt::format("the base has no child '{}' to remove", steps.back()));
        return DestroyNow(child);
    }
    if (!child) {
        child = &SceneObject::CreateDormant(parent);
        child->Name = SplitKey(steps.back()).first;
        // The key keeps its suffix while the name drops it: "Wheel#2" is named "Wheel". Later
        // descriptions find the child by this key, even if a name property has renamed it.
        Plans[child].Key = steps.back();
    }
    // A child written in place belongs to the same file, so it shares the file root.
    Apply(*child, entry.Value, fileRoot);
}

SceneObject* TemplateBuilder::ChildWithKey(const SceneObject& parent, std::string_view key) {
    SceneObject* const* child = FindIf(parent.Below, [&](SceneObject* other) { return Plans[other].Key == key; });
    return child ? *child : nullptr;
}

void TemplateBuilder::Expose(SceneObject& object, const DataNode::Entry& entry, const ReadScope& scope) {
    // All targets are found before the old alias is erased. A failure thus leaves the old one
    // intact, and an alias can be defined through the inherited one of the same name.
    std::vector<ExposedField> fields;
    for (const DataNode& target : entry.Value.IsList() ? entry.Value.Items() : std::span(&entry.Value, 1))
        fields.push_back(FindFieldToExpose(entry.Key.Text(), target, scope));
    std::vector<ExposedField>& own = Plans[&object].Exposed;
    std::erase_if(own, [&](const ExposedField& field) { return field.Alias == entry.Key.Text(); });
    own.insert(own.end(), fields.begin(), fields.end());
}

TemplateBuilder::ExposedField TemplateBuilder::FindFieldToExpose(const std::string& alias, const DataNode& written,
                                                                 const ReadScope& scope) {
    const auto [reference, member] = SplitAtArrow(written);
    PlannedObject& target = Plans[&scope.FindObject(reference)];
    const std::vector<std::string_view> names = Split(member.Text(), '.');

    ExposedField exposed{alias};
    // One name refers to an alias that the target already exposes, and the new one leads to the
    // same field. Two names, as in "Collider#2.Radius", give class, suffix and field.
    if (names.size() == 1) {
        const ExposedField* inner = FindIf(target.Exposed, [&](const auto& field) { return field.Alias == names[0]; });
        if (!inner)
            member.Fail(
                fmt::format("'{}' exposes no '{}'; a field is written Class.Field", reference.Text(), names[0]));
        exposed.Holder = inner->Holder;
        exposed.Name = inner->Name;
    } else {
        const auto [className, suffix] = SplitKey(names[0]);
        const TypeInfo* type = TypeInfo::Named(className);
        exposed.Holder = FindIf(target.Components, [&](const PlannedComponent& component) {
            // A base class is enough to name the component, and removed components are passed
            // over.
            return type && component.Type && component.Type->IsA(*type) && component.Suffix == suffix;
        });
        if (!exposed.Holder || names.size() > 2 || !exposed.Holder->Type->FindField(names[1]))
            member.Fail(fmt::format("'{}' has no field {}", reference.Text(), member.Text()));
        exposed.Name = member.WithText(names[1]);
    }
    return exposed;
}

void TemplateBuilder::ApplyExposed(SceneObject& object, const DataNode::Entry& entry, const ReadScope& scope) {
    std::vector<std::string_view> aliases;
    for (const ExposedField& field : Plans[&object].Exposed) {
        // One alias can stand for several fields, and all get the value. It is read in the scope
        // of the object that writes it, not that of the component's file.
        if (field.Alias == entry.Key.Text())
            field.Holder->Fields.push_back({field.Name, entry.Value, scope});
        aliases.push_back(field.Alias);
    }
    if (!Contains(aliases, entry.Key.Text()))
        entry.Key.FailUnknown("exposed field", entry.Key.Text(), aliases);
}

void TemplateBuilder::MakeComponents(SceneObject& object) {
    PlannedObject& plan = Plans[&object];
    // A parent's layer is settled before its children are visited, so it passes down through the
    // generations that set none.
    if (!plan.HasOwnLayer && object.Parent())
        object.SetLayer(object.Parent()->Layer());
    for (PlannedComponent& component : plan.Components)
        if (component.Type)
            component.Made = &object.AddDormant(*component.Type);
    for (SceneObject* child : object.Children())
        MakeComponents(*child);
}

void TemplateBuilder::ReadFields() {
    // Returning false for each object keeps the search going, which makes it a walk over the whole
    // tree, inactive objects included.
    Tree.Search(Inactive::Include, [&](const SceneObject& object) {
        for (const PlannedComponent& component : Plans[&object].Components) {
            Object* instance = component.Made;
            if (!instance)
                continue;
            // Fields are written in the order they were planned, so the last value given for a
            // field is the one that stays.
            for (const PlannedField& field : component.Fields)
                Guarded(nullptr, [&] { field.Scope.ReadField(*component.Type, instance, field.Name, field.Value); });
        }
        return false;
    });
}

} // namespace skerrow
