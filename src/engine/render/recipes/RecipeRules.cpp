#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/render/recipes/RecipeBook.h"

namespace skerrow {

namespace {

/// Keeps a screenful of islands within what a software renderer can draw.
constexpr size_t MostTriangles = 5000;

void CheckRecipe(ContentCheck& check, const RecipeBook& book, const std::string& name) {
    try {
        const size_t triangles = book.Build(name).Geometry->TriangleCount();
        check.Expect(triangles > 0 && triangles <= MostTriangles, book.PartsOf(DataNode().WithText(name)).Where(),
                     fmt::format("'{}' has {} triangles, not 1 to {}", name, triangles, MostTriangles));
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

// Every palette has the same slots, so a recipe that builds in one builds in all.
const ContentRule RecipesBuild("Recipes", [](ContentCheck& check) {
    const RecipeBook book = RecipeBook::LoadContent();
    book.CheckStandIns();
    for (const std::string& name : book.RecipeNames)
        CheckRecipe(check, book, name);
});

} // namespace

} // namespace skerrow
