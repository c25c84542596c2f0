/*
 * Makes one console object for a development run, keeps it across scene changes, and leaves it
 * alone when a console is already there, so calling Begin twice adds nothing.
 */
#include "game/debug/DevelopmentRun.h"

#include "engine/scene/Scene.h"
#include "game/core/BrinkoDebug.h"
#include "game/debug/BrinkoConsoleActions.h"

namespace skerrow::DevelopmentRun {
namespace {

void PlaceConsole() {
    if (Scene::Find<BrinkoConsoleActions>())
        return;
    SceneObject& tools = SceneObject::Create("DevelopmentTools");
    tools.KeepAcrossScenes();
    tools.Add<BrinkoConsoleActions>();
}

} // namespace

void Begin() {
    if (BrinkoDebug::IsDevelopmentRun)
        PlaceConsole();
}

} // namespace skerrow::DevelopmentRun
