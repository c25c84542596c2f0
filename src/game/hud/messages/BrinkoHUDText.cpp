#include "game/hud/messages/BrinkoHUDText.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/missions/MissionManager.h"
#include "game/profile/Inventory.h"

namespace skerrow {

namespace {

/// The share of the way that a gliding text covers in a second.
constexpr float GlideRate = 10;
/// Lets the missions that are restored from the save report their progress unseen.
constexpr float MissionListenDelay = 1;

} // namespace

REFLECT(BrinkoHUDText, FloatingTexts, FIELDS(RelativeToPlayer));
REFLECT(UIBrinkoHUDText, FloatingTexts);
REFLECT(UIBrinkoHUDText_Gold, UIBrinkoHUDText);
REFLECT(UIBrinkoHUDText_Goods, UIBrinkoHUDText);
REFLECT(UIBrinkoHUDText_MissionProgress, UIBrinkoHUDText);

std::optional<Vec3> BrinkoHUDText::PointOver(Vec3 ship) const {
    return RelativeToPlayer ? std::optional(ship + Axis::Up + Offset) : std::nullopt;
}

float BrinkoHUDText::Stack(Label& label, float height) const {
    label.Self().SetLocalPosition({0, height, 0});
    return label.Self().LocalScale().y * label.RenderedSize().y;
}

float UIBrinkoHUDText::Stack(Label& label, float height) const {
    // Lerp keeps the step within the gap, however long the frame.
    label.Self().SetLocalPosition(Lerp(label.Self().LocalPosition(), Vec3(0, height, 0), GlideRate * Time::Delta()));
    return label.Size.y;
}

void UIBrinkoHUDText_Gold::OnCreate() {
    Inventory::ThrowGoldText.Add(this, &FloatingTexts::Add);
}

void UIBrinkoHUDText_Goods::OnCreate() {
    Inventory::ThrowGoodsText.Add(this, &FloatingTexts::Add);
}

void UIBrinkoHUDText_MissionProgress::OnFirstFrame() {
    CallAfter(MissionListenDelay, {this, &UIBrinkoHUDText_MissionProgress::Listen});
}

void UIBrinkoHUDText_MissionProgress::Listen() {
    if (MissionManager::Instance)
        MissionManager::Instance->OnMissionProgressChanged.Add(this, [this] { Add(""); });
}

} // namespace skerrow
