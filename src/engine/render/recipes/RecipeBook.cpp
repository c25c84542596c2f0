/*
 * Files recipes and palettes under their names and builds a mesh only when asked for one. A
 * recipe's palette is not looked up until Build, so recipes may be added before the palettes they
 * name. Build lets an Assembly gather facets, shores and obstacles, and ToMesh then lays the
 * facets out as vertex arrays.
 */
#include "engine/render/recipes/RecipeBook.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/render/recipes/Assembly.h"

namespace skerrow {

namespace {

/// Short of 1, so that the facets of a glowing crystal can still be told apart.
constexpr float Glow = 0.7f;

// Facets share no vertices, so each keeps its own flat normal and colour. Glows stays empty unless
// some facet glows, and then has one entry per vertex like the other arrays.
MeshHandle ToMesh(const Facets& facets) {
    auto mesh = std::make_shared<Mesh>();
    const bool anyGlows = std::ranges::any_of(facets.All, [](const Facet& facet) { return facet.Paint.Glows; });
    for (const Facet& facet : facets.All) {
        constexpr float Translucency = 1.3f;
        // A thin facet's normal is tipped upwards: a unit normal of (1, 0, 0) becomes about (0.61,
        // 0.79, 0), and one that faces straight down ends up facing up.
        const Vec3 normal = facet.Thin ? Normalized(facet.Normal() + Axis::Up * Translucency) : facet.Normal();
        for (const Vec3 corner : facet.Corners) {
            mesh->Indices.push_back(uint32_t(mesh->Positions.size()));
            mesh->Positions.push_back(corner);
            mesh->Normals.push_back(normal);
            mesh->Colors.push_back(facet.Paint.Tint);
            if (anyGlows)
                mesh->Glows.push_back(facet.Paint.Glows ? Glow : 0);
        }
    }
    return mesh;
}

} // namespace

RecipeBook RecipeBook::LoadContent() {
    RecipeBook book;
    for (const Files::Path& file : Files::List(Files::ContentFolder() / "models", ".yaml")) {
        const DataNode table = DataNode::Load("models/" + file.filename().string());
        if (file.stem() == "palettes")
            book.AddPalettes(table);
        else
            book.AddRecipes(file.stem().string(), table);
    }
    return book;
}

void RecipeBook::AddRecipes(std::string_view group, const DataNode& table) {
    for (const auto& [key, value] : table.Entries()) {
        RecipeNames.push_back(fmt::format("{}/{}", group, key.Text()));
        if (value.IsMap())
            value.AllowOnly({"palette", "parts"});
        // A value that is not a map is itself the parts, and its empty palette node later stands
        // for the default palette.
        Recipes[RecipeNames.back()] = value.IsMap()
                                          ? Recipe{value.Require("parts"), value.ValueOr("palette", DataNode())}
                                          : Recipe{value, DataNode()};
    }
}

void RecipeBook::AddPalettes(const DataNode& table) {
    for (const auto& [key, definition] : table.Entries()) {
        // A base is looked up among the palettes added so far, so it must be written above those
        // that build on it.
        Palette palette = Palettes.empty() ? Palette() : PaletteNamed(definition.ValueOr("base", DataNode()));
        palette.Define(definition);
        Palettes[key.Text()] = std::move(palette);
        PaletteNames.push_back(key.Text());
    }
}

const Palette& RecipeBook::PaletteNamed(const DataNode& name) const {
    // front() needs at least one palette. With none, the lookup below fails at the asking node
    // instead.
    const bool isDefault = name.IsEmpty() && !PaletteNames.empty();
    return Lookup(Palettes, "palette", isDefault ? PaletteNames.front() : name.Text(), name);
}

const DataNode& RecipeBook::PartsOf(const DataNode& name) const {
    return Lookup(Recipes, "model", name.Text(), name).Parts;
}

// PartsOf is called only for its failure on an unknown name.
void RecipeBook::CheckStandIns() const {
    for (const auto& [name, palette] : Palettes)
        for (const auto& [standIn, model] : palette.AllStandIns())
            PartsOf(model);
}

Model RecipeBook::Build(std::string_view name, std::string_view palette) const {
    const Recipe& recipe = Lookup(Recipes, "model", name, DataNode());
    // The seed comes from the name alone, so a model keeps it in whatever palette it is built.
    Assembly assembly(*this, StableHash(name));
    assembly.Add(recipe.Parts, PaletteNamed(palette.empty() ? recipe.OwnPalette : DataNode().WithText(palette)));
    return {ToMesh(assembly.Surface), std::move(assembly.Shores), std::move(assembly.Obstacles)};
}

} // namespace skerrow
