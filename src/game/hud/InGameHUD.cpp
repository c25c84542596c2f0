#include "game/hud/InGameHUD.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(InGameHUD, Component);

} // namespace skerrow

// PENDING: the HUD itself.
void skerrow::InGameHUD::OnCreate() {}
void skerrow::InGameHUD::OnFirstFrame() {}
void skerrow::InGameHUD::OnLateUpdate() {}
void skerrow::InGameHUD::QueueMethod(Callback<>, bool) {}
void skerrow::InGameHUD::ThrowScreenLabel(std::string_view, Vec3, E_POOL_LABEL) {}
void skerrow::InGameHUD::NotifiyCaptainsLog(E_NOTIFICATION_TYPE) {}
