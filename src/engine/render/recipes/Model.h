#pragma once

#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

/// A closed line on the water plane as (x, z) points, with the land on its left when seen from above.
using Outline = std::vector<Vec2>;

/// Everything within a radius of a line on the water plane.
struct Stroke {
    Vec2 From, To;
    float Radius;
};

/// A recipe from content/models, built in one palette. See docs/models.md.
struct Model {
    MeshHandle Geometry;
    /// Where the model's islands meet the water, in the model's own space. Empty for most models.
    std::vector<Outline> Shores;
    /// What else stops a boat, such as a jetty.
    std::vector<Stroke> Obstacles;
};

/// Builds a model such as "ships/sloop" on first use and keeps it. An empty palette means the recipe's own.
/// An unknown name or a faulty recipe throws.
std::shared_ptr<const Model> LoadModel(std::string_view name, std::string_view palette = {});

/// A model's name and palette, as LoadModel takes them.
using ModelKey = std::pair<std::string, std::string>;

/// Whether the model is built and kept, so that asking for it builds nothing.
bool IsModelKept(const ModelKey& model);
/// Lets go of the kept models whose mesh nothing else holds any more. They are built again when next asked for.
void ForgetUnheldModels();

/// Reads the recipes on another thread, so that the first LoadModel only waits for what is left. A mistake in them
/// is reported by that call, as it would have been without.
void LoadModelsAhead();
/// Waits for the recipes read ahead, which must not outlive the paths and tables they read from. For a game that
/// closes before its first model, such as one without a display.
void FinishModelsAhead();

bool HasModel(std::string_view name);
bool HasPalette(std::string_view name);

/// Every model, file by file, in the order written.
const std::vector<std::string>& ModelNames();
const std::vector<std::string>& PaletteNames();

} // namespace skerrow
