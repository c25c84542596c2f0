/*
 * Collects its card holder and cards once, on creation, hidden ones included; SetEnabledStatus
 * then shows the page only while the holder's first child is active in the scene.
 */
#include "game/screens/widgets/UIIconPage.h"

#include "engine/scene/Reflect.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"

namespace skerrow {

REFLECT(UIIconPage, Component, FIELDS(Index), OPERATIONS(SetEnabledStatus));

void UIIconPage::OnCreate() {
    if (Self().ChildCount() > 0)
        IconHolder = &Self().Child(0);
    Cards = Self().GetAllInChildren<UIBrinkoDragDropShopCard>(Inactive::Include);
}

void UIIconPage::SetEnabledStatus() {
    const bool hasFirstCard = IconHolder && IconHolder->ChildCount() > 0 && IconHolder->Child(0).IsActiveInScene();
    Self().SetActive(hasFirstCard);
}

} // namespace skerrow
