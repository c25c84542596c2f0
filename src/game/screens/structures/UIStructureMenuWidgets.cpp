/*
 * Fills in the parts a structure's menu is built from and passes their presses on. A part does
 * nothing useful until a setup method gives it texts, sprites and a callback; the countdown then
 * changes with each OnUpdate call and leaves its instant finish to a nested button. The service
 * button also decides for itself: on a press it looks up the UIStructureMenu above it and
 * collects, starts, asks for confirmation or explains a refusal. Parts that are null-checked may
 * be left unassigned, but the labels written without a check must be set.
 */
#include "game/screens/structures/UIStructureMenuWidgets.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/statics/Texts.h"
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/screens/structures/UIStructureMenu.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureService.h"

namespace skerrow {

REFLECT(UIStructureInstantBuildButton, Component, FIELDS(InstantBuildIcon, InstantBuildTextIcon, InstantBuildCostText));
REFLECT(UIStructureCountdown, Component,
        FIELDS(NameText, TimeRemainingText, DecreaseTimeText, ProgressSprite, DecreaseBuildTimeButton,
               InstantBuildButton));
REFLECT(UIStructureServiceButton, Component, FIELDS(Icon, NameText, InfoText, IconHolder, DarkOverlayGo, ButtonComp));
REFLECT(UIUpgradeStructureButton, Component, FIELDS(UpgradeButton, UpgradeText, CostText));

// The instant finish.

void UIStructureInstantBuildButton::SetupInstantBuild(int amount, const StructureInsantBuildData& data,
                                                      Callback<> onClick) {
    if (InstantBuildCostText)
        InstantBuildCostText->Text = std::to_string(amount);
    SetSprite(InstantBuildTextIcon.Get(), data.SpriteName());
    Button* button = Self().Get<Button>();
    // The button is looked up on this object and not held in a field. Without one the price and
    // sprite are already in place, but no press is wired, so the error is logged.
    if (!button) {
        Log::Error("{0}.SetupInstantBuild has <b>NO BUTTON COMPONENT</b>.", ClassName());
        return;
    }
    button->Clicked.Set(this, [onClick] { onClick(); });
}

// Takes the price from the data itself; callers whose price changes with the time left pass their
// own amount to the other overload.
void UIStructureInstantBuildButton::SetupInstantBuild(const StructureInsantBuildData& data, Callback<> onClick) {
    SetupInstantBuild(data.Amount, data, std::move(onClick));
}

// The countdown.

void UIStructureCountdown::OnCreate() {
    if (ProgressSprite)
        ProgressSprite->Fill = 0;
}

void UIStructureCountdown::Setup(const std::string& structureName) {
    NameText->Text = structureName;
    // Built from the same constant that UIStructureProgress::DecreaseCountdown takes off the
    // timer, so the label follows when the constant changes.
    if (DecreaseTimeText)
        DecreaseTimeText->Text =
            "-" + BrinkoStatics::ConvertTimeSpanFormatted(Structure::BUILD_TIME_REDUCTION) + " Hour";
}

// Also wires the shortening button; the overload with a name alone leaves its click handler as it
// was.
void UIStructureCountdown::Setup(const std::string& structureName, Callback<> onDecrease) {
    Setup(structureName);
    if (DecreaseBuildTimeButton)
        DecreaseBuildTimeButton->Clicked.Set(this, [onDecrease] { onDecrease(); });
}

void UIStructureCountdown::OnUpdate(float delta, const std::string& buildTime, Callback<> onUpdate) {
    // A NaN fraction, such as 0 / 0 gives, would reach the sprite as its fill, so it is shown as
    // an empty bar.
    if (ProgressSprite)
        ProgressSprite->Fill = std::isnan(delta) ? 0 : delta;
    TimeRemainingText->Text = buildTime;
    if (onUpdate)
        onUpdate();
    // Checked on every update because an ad can finish loading while the countdown shows. Without
    // an ad manager the button keeps the state it had.
    if (BrinkoAdManager::Instance && DecreaseBuildTimeButton)
        DecreaseBuildTimeButton->SetAvailable(BrinkoAdManager::Instance->GetIsRewardAdLoaded());
}

void UIStructureCountdown::SetupInstantBuild(int amount, const StructureInsantBuildData& data, Callback<> onClick) {
    if (InstantBuildButton)
        InstantBuildButton->SetupInstantBuild(amount, data, std::move(onClick));
}

// A service's button.

void UIStructureServiceButton::OnCreate() {
    // Has to run before Setup when ButtonComp is unassigned, since Setup skips the click handler
    // if there is no button.
    if (!ButtonComp)
        ButtonComp = Self().Get<Button>();
}

void UIStructureServiceButton::Setup(int serviceIndex, const StructureService& service, bool ownsService, int level,
                                     bool canPurchase, const std::string& reasonForNonPurchaseable) {
    // An owned service shows its own info text where one not yet owned shows its cost.
    if (ownsService) {
        SetSprite(Icon.Get(), service.OwnedProperties.SpriteName);
        NameText->Text = service.OwnedProperties.Name;
        InfoText->Text = service.GetOwnedInfoText();
    } else {
        SetSprite(Icon.Get(), service.UnownedProperties.SpriteName);
        NameText->Text = service.UnownedProperties.Name;
        InfoText->Text = service.Cost.ToString();
    }
    if (IconHolder) {
        // The badge shows only for an owned service that gives something: owned with quantity 3
        // shows "3", while unowned with 3, or owned with 0, hides the holder. The search includes
        // inactive objects because the holder may just have been switched off.
        const int quantity = service.GetQty();
        IconHolder->SetActive(ownsService && quantity > 0);
        if (Label* badge = IconHolder->GetInChildren<Label>(Inactive::Include))
            badge->Text = std::to_string(quantity);
    }
    // Darkened by level alone, owned or not: at level 1 a requirement of 2 darkens the button, and
    // at level 2 it clears.
    if (DarkOverlayGo)
        DarkOverlayGo->SetActive(level < service.LevelRequirement);
    // Ownership, level, canPurchase and the reason are captured by value, so a press acts on them
    // as they were at the last Setup; call Setup again when they change. The const_cast is needed
    // to build a Ref from the const reference.
    if (ButtonComp)
        ButtonComp->Clicked.Set(this, [this, serviceIndex,
                                       kept = Ref<StructureService>(const_cast<StructureService*>(&service)),
                                       ownsService, level, canPurchase, reason = reasonForNonPurchaseable] {
            OnPressed(serviceIndex, kept, ownsService, level, canPurchase, reason);
        });
}

void UIStructureServiceButton::OnPressed(int serviceIndex, Ref<StructureService> service, bool ownsService, int level,
                                         bool canPurchase, std::string reason) {
    PlayButtonPush();
    UIStructureMenu* menu = Self().GetInParents<UIStructureMenu>(Inactive::Include);
    if (!menu || !service)
        return;
    // A finished service is collected first: starting another would throw it away.
    if (menu->OwningStructure && menu->OwningStructure->IsReadyToCollectService()) {
        menu->OwningStructure->CollectResource();
        return;
    }
    const Ref<UIStructureMenu> kept = menu;
    // An owned service starts at once if canPurchase holds. One not owned needs only the level
    // here and goes through the confirmation, without a look at canPurchase. The rest get the
    // reason: owned but not purchasable, or, for example, level 1 against a requirement of 2.
    if (ownsService && canPurchase) {
        menu->TryStartService(serviceIndex);
    } else if (!ownsService && level >= service->LevelRequirement) {
        UIConfirmationWindow_Structure::OpenWindow(
            service->Cost, service->UnownedProperties.SpriteName, service->GetUnownedDescription(),
            service->UnownedProperties.ConfirmPurchaseName, {menu, [kept, serviceIndex] {
                                                                 // The confirmation is answered later, so the menu is
                                                                 // tested again before it is used.
                                                                 if (kept)
                                                                     kept->TryStartService(serviceIndex);
                                                             }});
    } else {
        UIModalWindow_Glow::OpenWindow(reason, {}, {}, false, true, true);
    }
}

// The upgrade's button.

void UIUpgradeStructureButton::Setup(const std::string& upgradeText, const std::string& costText, Callback<> onClick) {
    // The button may be missing, but both labels are written without a check.
    if (UpgradeButton)
        UpgradeButton->Clicked.Set(this, [onClick] { onClick(); });
    UpgradeText->Text = upgradeText;
    CostText->Text = costText;
}

} // namespace skerrow
