/*
 * Keeps one recipe book and the models built from it, by name and palette. The book is read on
 * first need or taken over from a background read. Nothing here locks, so the functions belong on
 * one thread.
 */
#include "engine/render/recipes/Model.h"

#include "engine/base/Statics.h"
#include "engine/render/recipes/RecipeBook.h"

#include <algorithm>
#include <future>

namespace skerrow {

namespace {

std::optional<RecipeBook> LoadedBook;
std::future<RecipeBook> LoadingBook;
std::map<ModelKey, std::shared_ptr<const Model>> Built;

const ResetHook ForgetModels([] {
    // Dropping an unfinished read waits for its thread to end.
    LoadingBook = {};
    LoadedBook.reset();
    Built.clear();
});

const RecipeBook& Book() {
    // Here get() waits, rethrows an error from the reading thread and leaves the future invalid,
    // so it is called once per read.
    if (!LoadedBook)
        LoadedBook = LoadingBook.valid() ? LoadingBook.get() : RecipeBook::LoadContent();
    return *LoadedBook;
}

} // namespace

void LoadModelsAhead() {
    if (!LoadedBook && !LoadingBook.valid())
        LoadingBook = std::async(std::launch::async, RecipeBook::LoadContent);
}

void FinishModelsAhead() {
    if (LoadingBook.valid())
        LoadingBook.wait();
}

std::shared_ptr<const Model> LoadModel(std::string_view name, std::string_view palette) {
    // References into a map survive other insertions.
    auto& model = Built[{std::string(name), std::string(palette)}];
    if (!model)
        model = std::make_shared<Model>(Book().Build(name, palette));
    return model;
}

bool IsModelKept(const ModelKey& model) {
    return Built.contains(model);
}

void ForgetUnheldModels() {
    std::erase_if(Built, [](const auto& built) {
        // Taken by reference, since a copy would raise the count being tested.
        const std::shared_ptr<const Model>& model = built.second;
        return model.use_count() == 1 && model->Geometry.use_count() <= 1;
    });
}

const std::vector<std::string>& ModelNames() {
    return Book().RecipeNames;
}

const std::vector<std::string>& PaletteNames() {
    return Book().PaletteNames;
}

bool HasModel(std::string_view name) {
    return std::ranges::find(ModelNames(), name) != ModelNames().end();
}

bool HasPalette(std::string_view name) {
    return std::ranges::find(PaletteNames(), name) != PaletteNames().end();
}

} // namespace skerrow
