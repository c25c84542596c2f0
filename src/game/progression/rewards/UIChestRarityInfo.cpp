/*
 * Fills in a chest's name and description from its rarity, so COMMON reads "Common chest" in plain
 * white.
 */
#include "game/progression/rewards/UIChestRarityInfo.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/ColorExtensions.h"

namespace skerrow {

REFLECT(UIChestRarityInfo, Component, FIELDS(NameText, InfoText, Descriptions));

void UIChestRarityInfo::Show(E_ITEM_RARITY rarity) {
    if (NameText) {
        NameText->Text = Capitalised(ToLower(EnumName(rarity))) + " chest";
        NameText->Tint = rarity == E_ITEM_RARITY::COMMON ? Color::White : GetRarityColor(rarity);
    }
    // A negative rarity reads the first description, and one past the end of the list clears the
    // text instead of leaving the last chest's.
    const auto index = static_cast<size_t>(std::max(ToInt(rarity), 0));
    if (InfoText)
        InfoText->Text = index < Descriptions.size() ? Descriptions[index] : std::string();
}

} // namespace skerrow
