/*
 * Keeps what is known of every resource in one store and builds each on demand. A lookup first
 * reads the whole folder of the path, once, and registers the descriptions in it; LoadObject then
 * builds the object the first time it is asked for. Assets written in place go to the list of the
 * scene being read, if one is open, and otherwise into the store for good.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetBuilder.h"
#include "engine/assets/SceneAssets.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/base/Files.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

#include <map>
#include <set>

namespace skerrow {
namespace {

struct Resource {
    DataNode Description;
    // Set before building starts, so a resource that failed is not tried again and one that leads
    // back to itself does not recurse.
    bool Tried = false;
    Ref<Object> Loaded;
};

struct Store {
    std::map<std::string, Resource, std::less<>> ByPath;
    /// A folder is read as a whole, since any of its files may be a table that holds the resource asked for.
    std::set<std::string, std::less<>> FoldersRead;
    std::vector<Held<Asset>> Kept;
    SceneAssets::List* ForScene = nullptr;
};

Store Known = Resettable(Known);

Files::Path RootFolder() {
    return Files::ContentFolder() / "resources";
}

std::string_view FolderOf(std::string_view path) {
    // "props/crate" gives "props/". Without a slash, rfind returns npos, which wraps to 0 when 1
    // is added, and the folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

void Register(std::string path, const DataNode& description) {
    const auto [entry, isNew] = Known.ByPath.try_emplace(std::move(path), Resource{description});
    // The description registered first stays in place, and the failure names where it is.
    if (!isNew)
        description.Fail(fmt::format("'{}' is also at {}", entry->first, entry->second.Description.Where()));
}

void ReadFile(const std::string& folder, const std::string& name) {
    const DataNode file = DataNode::Load(fmt::format("resources/{}{}.yaml", folder, name));
    const DataNode* table = file.Find("table");
    if (!table)
        return Register(folder + name, file);
    file.AllowOnly({"table"});
    // The key replaces the file's name in the path: "crate" in a table in props becomes
    // "props/crate". Each entry is guarded by itself, so a duplicate does not cost the ones after
    // it.
    for (const auto& [key, description] : table->Entries())
        Guarded(nullptr, [&] { Register(folder + key.Text(), description); });
}

/// The folder is empty or ends in a slash.
void ReadFolder(std::string_view folder) {
    if (Known.FoldersRead.contains(folder) || !Files::StaysInside(folder))
        return;
    // Marked as read before any file is opened, so a broken file is not read and reported again at
    // the next lookup.
    const std::string& name = *Known.FoldersRead.emplace(folder).first;
    for (const Files::Path& file : Files::List(RootFolder() / name, ".yaml"))
        Guarded(nullptr, [&] { ReadFile(name, file.stem()); });
}

Resource* FindResource(std::string_view path) {
    ReadFolder(FolderOf(path));
    const auto found = Known.ByPath.find(path);
    // The pointer stays good while further folders are read, as a map does not move its entries.
    return found == Known.ByPath.end() ? nullptr : &found->second;
}

/// The resource is known before its fields are read, so that resources can name each other.
void Build(Resource& resource, std::string_view path) {
    if (AssetBuilder::DescribesAsset(resource.Description)) {
        // Kept can grow while the fields are read, so the reference is to the asset and not to its
        // slot in the list.
        Asset& asset = *Known.Kept.emplace_back(AssetBuilder::Make(resource.Description, nullptr, path));
        resource.Loaded = asset;
        AssetBuilder::Fill(asset, resource.Description);
    } else {
        TemplateBuilder builder(resource.Description, path.substr(FolderOf(path).size()));
        resource.Loaded = builder.Root();
        builder.ReadFields();
    }
}

} // namespace

Object* Resources::LoadObject(std::string_view path) {
    Resource* resource = FindResource(path);
    if (!resource)
        return nullptr;
    if (!std::exchange(resource->Tried, true)) {
        // A resource that a scene loads as it is read stays for good, with all that is written in place in it.
        SceneAssets::List* const scene = std::exchange(Known.ForScene, nullptr);
        Guarded(nullptr, [&] { Build(*resource, path); });
        Known.ForScene = scene;
    }
    // While the resource is still being built, this is the object whose fields are not all read
    // yet, or null if it has not been made.
    return resource->Loaded;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    if (!Files::StaysInside(folder))
        return {};
    // The closing slash keeps "props" from also matching "props2/crate".
    const std::string prefix = fmt::format("{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/");
    for (const Files::Path& file : Files::List(RootFolder() / prefix, ".yaml", Files::Depth::Tree))
        ReadFolder(FolderOf(file.lexically_relative(RootFolder()).generic_string()));

    std::vector<std::string> paths;
    // The map is sorted, so the paths that share the prefix are neighbours and the first without
    // it ends the search.
    for (auto entry = Known.ByPath.lower_bound(prefix); entry != Known.ByPath.end() && entry->first.starts_with(prefix);
         ++entry)
        paths.push_back(entry->first);
    return paths;
}

SceneObject& Resources::BuildTemplate(const DataNode& description) {
    const DataNode* base = description.Find("base");
    // The object is called after the last part of its base, "crate" for "props/crate", unless the
    // description gives a name of its own.
    const std::string_view path = base ? std::string_view(base->Text()) : "Object";
    TemplateBuilder builder(description, path.substr(FolderOf(path).size()));
    builder.ReadFields();
    return builder.Root();
}

Asset& Resources::BuildAsset(const DataNode& description, const TypeInfo* defaultType) {
    Asset& asset = *Known.Kept.emplace_back(AssetBuilder::Make(description, defaultType, ""));
    AssetBuilder::Fill(asset, description);
    return asset;
}

void SceneAssets::CollectIn(List* list) {
    Known.ForScene = list;
}

Asset& SceneAssets::Build(const DataNode& description, const TypeInfo* defaultType, const SceneObject* user) {
    if (!Known.ForScene)
        return Resources::BuildAsset(description, defaultType);
    Asset& asset = *Known.ForScene->emplace_back(AssetBuilder::Make(description, defaultType, ""), user).Kept;
    AssetBuilder::Fill(asset, description);
    return asset;
}

void SceneAssets::LetGo(List assets) {
    // An asset named inside another written in place belongs to no object: it stays if any of the scene's assets
    // does, since that one may name it.
    const bool anyStays = std::ranges::any_of(assets, [](const Entry& entry) { return entry.User.Get() != nullptr; });
    // With one user alive, one gone and one entry that never had a user, the first and third are
    // kept and the second goes with the list. With no user alive, the third goes too.
    for (Entry& entry : assets)
        if (entry.User || (anyStays && entry.User.Id() == 0))
            Known.Kept.push_back(std::move(entry.Kept));
}

const DataNode& Resources::Description(const DataNode& path) {
    if (!Files::StaysInside(path.Text()))
        path.Fail(fmt::format("'{}' leaves the content folder", path.Text()));
    if (const Resource* resource = FindResource(path.Text()))
        return resource->Description;
    // Listing everything reads every resource folder, which is done only to give the failure its
    // suggestions.
    const std::vector<std::string> paths = List("");
    path.FailUnknown("resource", path.Text(), std::vector<std::string_view>(paths.begin(), paths.end()));
}

void Resources::ThrowMissing(std::string_view path, const std::type_info& type) {
    throw ContentError(fmt::format("content/resources/{}.yaml:1: there is no such {}", path, TypeName(type)));
}

} // namespace skerrow
