#pragma once

#include "engine/render/recipes/Model.h"
#include "engine/render/recipes/Palette.h"

namespace skerrow {

/// Recipes and palettes by name, as read from their files.
class RecipeBook {
public:
    /// Everything in content/models.
    static RecipeBook LoadContent();

    /// Adds a table of recipes, each as "group/name".
    void AddRecipes(std::string_view group, const DataNode& table);
    /// Adds a table of palettes. The first of all is the default, and the base of those that name none.
    void AddPalettes(const DataNode& table);

    /// An empty palette means the recipe's own.
    Model Build(std::string_view name, std::string_view palette = {}) const;
    const DataNode& PartsOf(const DataNode& name) const;
    /// Fails if a palette names a model that does not exist.
    void CheckStandIns() const;

    /// Both in the order written.
    std::vector<std::string> RecipeNames, PaletteNames;

private:
    struct Recipe {
        DataNode Parts;
        DataNode OwnPalette;
    };

    const Palette& PaletteNamed(const DataNode& name) const;

    std::map<std::string, Recipe, std::less<>> Recipes;
    std::map<std::string, Palette, std::less<>> Palettes;
};

} // namespace skerrow
