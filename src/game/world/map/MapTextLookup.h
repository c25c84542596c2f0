#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Label;

/// A name that floats over a place on the map.
class BrinkoMapText : public Component {
    REFLECTED(BrinkoMapText);

public:
    Ref<Label> TextComponent;

    void ShowText(std::string_view name);

protected:
    void OnCreate() override;
};

struct MapTextData {
    RECORD(MapTextData);

    int Id = 0;
    std::string DisplayName;
};

/// The names of the building sites, by the number that each slot carries.
class MapTextLookup : public Asset {
    REFLECTED(MapTextLookup);

public:
    static Ref<MapTextLookup> Instance();

    Ref<BrinkoMapText> MapTextTemplate;
    std::vector<MapTextData> Data;

    /// An empty record when the id is unknown.
    bool GetMapTextData(int id, MapTextData& data) const;
    bool SpawnMapText(int id, SceneObject& parent) const;
    bool SpawnMapText(int id, SceneObject& parent, MapTextData& data, Ref<BrinkoMapText>& mapText) const;
};

} // namespace skerrow
