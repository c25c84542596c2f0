/*
 * Keeps a list of the friendly units whose owner is a ship and shows a row for each. Spawn and
 * kill events change the list, and each change rebuilds all the rows from it, so no row has to be
 * matched to its unit.
 */
#include "game/hud/displays/UIUpdateFriends.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(UIDisplayFriendLives, Component, FIELDS(IconText, NameText, NumLivesText));
REFLECT(UIUpdateFriends, Component, FIELDS(DisplayFriendPrefab, Grid));

void UIDisplayFriendLives::DisplayFriend(const BrinkoFriend& unit) {
    IconText->Text = fmt::format("<sprite={}>", GetSprite(unit.GetEntitySize()));
    NameText->Text = unit.EntityName;
    NumLivesText->Text = std::to_string(unit.NumLives);
}

int UIDisplayFriendLives::GetSprite(E_ENTITY_SIZE size) {
    switch (size) {
    case E_ENTITY_SIZE::MEDIUM: return 14;
    case E_ENTITY_SIZE::LARGE: return 15;
    case E_ENTITY_SIZE::EXTRA_LARGE: return 16;
    // Any size not named above shares icon 13.
    default: return 13;
    }
}

void UIUpdateFriends::OnCreate() {
    DestroyChildren(Grid->Self());
    GameManager::OnFriendSpawned.Add(this, &UIUpdateFriends::OnFriendSpawned);
    GameManager::OnFriendKilled.Add(this, &UIUpdateFriends::OnFriendKilled);
}

void UIUpdateFriends::OnFriendSpawned(BrinkoFriend& unit) {
    // Units without an owner, or whose owner has no Ship component, are left out.
    if (!unit.Owner || !unit.Owner->GetTransform().Get<Ship>())
        return;
    Friends.push_back(unit);
    UpdateFriendliesList();
}

void UIUpdateFriends::OnFriendKilled(BrinkoFriend& unit) {
    std::erase(Friends, Ref<BrinkoFriend>(unit));
    UpdateFriendliesList();
}

void UIUpdateFriends::UpdateFriendliesList() {
    DestroyChildren(Grid->Self());
    // Empty references must go before the sort and the loop, which both dereference each unit.
    std::erase_if(Friends, std::logical_not());
    // The stable sort keeps units of equal size in the order in which they spawned.
    std::ranges::stable_sort(Friends, {}, [](const BrinkoFriend* unit) { return unit->GetEntitySize(); });
    for (const Ref<BrinkoFriend>& unit : Friends)
        TryAddChild<UIDisplayFriendLives>(Grid->Self(), &DisplayFriendPrefab->Self())->DisplayFriend(*unit);
    // Comes last, so that the grid places the new rows.
    Grid->Reposition();
}

} // namespace skerrow
