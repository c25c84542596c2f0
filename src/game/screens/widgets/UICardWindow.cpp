/*
 * Opens a single card window from a template, fills it with one item's card and tears it down when
 * its button is pressed. The static Window decides whether another may open, and CloseWindow runs
 * the callback, stashes the cards and destroys the object, in that order.
 */
#include "game/screens/widgets/UICardWindow.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/cards/ItemCard.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UICardWindow, Component, FIELDS(CardSpawnTransform, CardTemplate), OPERATIONS(CloseWindow));

Ref<UICardWindow> UICardWindow::OpenWindow(const std::string& itemId, Callback<> onConfirm) {
    // CloseWindow leaves Window set, so the doomed check is what lets a new window open after the
    // last was closed.
    if (Window && !Window->Self().IsDoomed()) {
        Log::Error("This is already window open");
        return nullptr;
    }
    const UICardWindow* prefab = Resources::Load<UICardWindow>(TemplatePath);
    if (!prefab)
        return nullptr;
    Window = &SpawnCopy(*prefab);
    Window->SetUpCard(itemId);
    Window->OnConfirm = std::move(onConfirm);
    return Window;
}

void UICardWindow::OnCreate() {
    if (Button* button = Self().GetInChildren<Button>(Inactive::Include))
        button->Clicked.Set(this, &UICardWindow::CloseWindow);
}

void UICardWindow::SetUpCard(const std::string& itemId) {
    if (!CardTemplate || !CardSpawnTransform)
        return;
    if (const Ref<ItemCard> card = TryAddChild<ItemCard>(*CardSpawnTransform, &CardTemplate->Self()))
        card->SetupCard(itemId, E_INVENTORY_TYPE::SELL);
}

void UICardWindow::CloseWindow() {
    PlayButtonPush();
    // Emptied before it is called, so a second close cannot run it again.
    if (const Callback<> confirm = std::exchange(OnConfirm, {}))
        confirm();
    // The card's body goes back to its pool, which outlives the window.
    for (const Ref<ItemCard>& card : Self().GetAllInChildren<ItemCard>(Inactive::Include))
        card->TryStashCard();
    Destroy(Self());
}

} // namespace skerrow
