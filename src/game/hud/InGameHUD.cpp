#include "game/hud/InGameHUD.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(InGameHUD, Component);

} // namespace skerrow

// PENDING: the HUD itself.
void skerrow::InGameHUD::OnCreate() {}
void skerrow::InGameHUD::OnFirstFrame() {}
void skerrow::InGameHUD::OnLateUpdate() {}
