/*
 * Finds a site's name by its id and hangs a copy of the text template, showing that name, under a
 * parent widget. The table is an asset loaded through Resources. Spawning looks the entry up first
 * and makes a copy only when both the entry and the template are there.
 */
#include "game/world/map/MapTextLookup.h"

#include "engine/assets/Resources.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {
namespace {

/// Towards the viewer, so that the name lies over its place.
constexpr Vec3 TextOffset{0, 0, -7.4f};

} // namespace

REFLECT(BrinkoMapText, Component, FIELDS(TextComponent), OPERATIONS(ShowText));
REFLECT_RECORD(MapTextData, FIELDS(Id, DisplayName));
REFLECT(MapTextLookup, Asset, FIELDS(MapTextTemplate, Data));

void BrinkoMapText::OnCreate() {
    if (!TextComponent)
        TextComponent = Self().GetInChildren<Label>(Inactive::Include);
}

void BrinkoMapText::ShowText(std::string_view name) {
    // Under a parent that is switched off, it has not woken yet.
    if (!TextComponent)
        OnCreate();
    if (TextComponent)
        TextComponent->Text = std::string(name);
}

Ref<MapTextLookup> MapTextLookup::Instance() {
    return Resources::Load<MapTextLookup>("MapTextLookup");
}

bool MapTextLookup::GetMapTextData(int id, MapTextData& data) const {
    if (const MapTextData* found = FindIf(Data, [id](const MapTextData& entry) { return entry.Id == id; })) {
        data = *found;
        return true;
    }
    // Clears what the caller passed in, so that a name from an earlier call is not taken for this
    // id's.
    data = {};
    return false;
}

bool MapTextLookup::SpawnMapText(int id, SceneObject& parent) const {
    MapTextData data;
    Ref<BrinkoMapText> text;
    return SpawnMapText(id, parent, data, text);
}

bool MapTextLookup::SpawnMapText(int id, SceneObject& parent, MapTextData& data, Ref<BrinkoMapText>& mapText) const {
    // Cleared before the early return, so on false the caller holds no text from an earlier call.
    // The record may still be filled on false, when the id is known but there is no template.
    mapText = nullptr;
    if (!GetMapTextData(id, data) || !MapTextTemplate)
        return false;
    SceneObject& copy = AddWidgetChild(parent, MapTextTemplate->Self());
    copy.SetLayerOfTree(LAYER_UI);
    mapText = copy.Get<BrinkoMapText>();
    if (mapText)
        mapText->ShowText(data.DisplayName);
    copy.SetLocalPosition(TextOffset);
    return true;
}

} // namespace skerrow
