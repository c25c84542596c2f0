/*
 * Runs the mercenary carousel: builds a row of models from the shop's cards, shows one at a time
 * with its text, price and stats against the player's ship, and carries a hire through to the
 * spawn and the save. OpenAndCenterOnShip does the showing, and the arrows and horizontal
 * scrolling reach it through GoToPrevShip and GoToNextShip. CenteredIndex picks an entry in
 * Helpers, Cards and ModelsFitted, a child of the carousel and a weapon display alike, so these
 * must keep one order. PurchaseShip only asks; OnHireConfirmed takes the money.
 */
#include "game/screens/ships/UIHelperInspection.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/menus/confirmations/UIConfirmationWindow_Ship.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/ships/ShipCards.h"
#include "game/screens/ships/ShipStats.h"
#include "game/screens/ships/UIBuyHelperMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(UIHelperInspection, Component,
        FIELDS(ShipTemplate, ShipScale, HelperParent, NameText, DescriptionText, ShipSizeText, HealthStats, ArmorStats,
               SpeedStats, GoldText, EmeraldText, SapphireText, RubyText, DiamondText, HelperPurchasedMenu, ShipGrid,
               CostGrid, CenterOnChild, RotateShipComponent, WeaponDisplayHolder),
        OPERATIONS(GoToPrevShip, GoToNextShip, DelayedCenter, PurchaseShip));

namespace {

// Turns an armour rating into whole points before it is compared: 0.15 and 0.153 both become 15,
// so a difference that small counts as none.
constexpr float ArmourScale = 100;
/// How far a mercenary keeps inside the stage's clip, whose edge the frame's border overlaps, in interface units.
constexpr float StageModelMargin = 30;
/// The headings at which a model is measured for the turntable.
constexpr int StageModelTurns = 12;

std::string HelperSizeWord(E_ENTITY_SIZE size) {
    return size == E_ENTITY_SIZE::EXTRA_LARGE ? "Extra Large" : SizeWord(EnumName(size));
}

} // namespace

void UIHelperInspection::OnCreate() {
    ControllerScroll = Self().Get<UIControllerScroll>();
    if (ControllerScroll)
        ControllerScroll->OnScrollHorizontal.Add(this, &UIHelperInspection::OnScrollHorizontal);
}

void UIHelperInspection::SpawnTemplates() {
    if (std::exchange(HasSpawnedTemplates, true) || !HelperParent || !CenterOnChild)
        return;
    Cards = HelperParent->GetAllInChildren<ShipCard_Helper>(Inactive::Include);
    // What stood in the row must be gone before the copies go in, since child i of the row is
    // later read as the mercenary of card i. A leftover would shift the models against the text.
    for (SceneObject* child : CenterOnChild->Self().Children())
        DestroyNow(*child);
    Helpers.clear();
    ModelsFitted.assign(Cards.size(), false);
    // A card without a mercenary still gets a null entry in Helpers and, given a template, an
    // empty holder. Skipping it would move the later ones to other indices; with its place kept,
    // OpenAndCenterOnShip just refuses that index.
    for (const Ref<ShipCard_Helper>& card : Cards) {
        Helpers.push_back(card->OwnedEntity);
        if (!ShipTemplate)
            continue;
        SceneObject& holder = SpawnCopy(*ShipTemplate, &CenterOnChild->Self());
        holder.SetLocalRotation(ShipTemplate->LocalRotation());
        holder.SetLocalScale(ShipTemplate->LocalScale());
        holder.SetActive(true);
        if (card->OwnedEntity && card->OwnedEntity->Self().ChildCount() > 0)
            CopyModelInto(card->OwnedEntity->Self().Child(0), holder, Vec3(0), Vec3(0), ShipScale);
    }
    if (ShipGrid) {
        ShipGrid->Reposition();
        ShipGrid->Self().SetLayerOfTree(ShipGrid->Self().Layer());
    }
}

// ModelsFitted takes FitModelWithin's answer, so a model whose meshes could not be measured yet is
// tried again the next time it is shown, while one that was fitted is not measured and shrunk
// again.
void UIHelperInspection::FitShownModel(int index) {
    if (!CenterOnChild || index < 0 || index >= std::ssize(ModelsFitted) || ModelsFitted[index])
        return;
    SceneObject& row = CenterOnChild->Self();
    const Widget* stage = row.Parent() ? row.Parent()->Get<Widget>() : nullptr;
    if (!stage || index >= row.ChildCount() || row.Child(index).ChildCount() == 0)
        return;
    // Across, the stage as it will stand once the carousel has centred her; up and down, as it stands, since the
    // row may sit lower than the stage's middle to give the masts room.
    SceneObject& holder = row.Child(index);
    const Rect shown = stage->LocalRect();
    // The room has to be in the row's space, the one handed to FitModelWithin, so the stage's
    // corners go out to the world and back into the row.
    const Vec2 bottom(row.ToLocal(stage->Self().ToWorld(Vec3(shown.Min, 0))));
    const Vec2 top(row.ToLocal(stage->Self().ToWorld(Vec3(shown.Max, 0))));
    // For a stage 600 wide this is 300 - 30 = 270, so a holder at x 800 gets a room from 530 to
    // 1070.
    const float halfWidth = (shown.Max.x - shown.Min.x) / 2 - StageModelMargin;
    const Rect room{{holder.LocalPosition().x - halfWidth, bottom.y + StageModelMargin},
                    {holder.LocalPosition().x + halfWidth, top.y - StageModelMargin}};
    ModelsFitted[index] = FitModelWithin(holder.Child(0), row, room, StageModelTurns);
}

void UIHelperInspection::OnScrollHorizontal(int step) {
    if (step < 0)
        GoToPrevShip();
    else if (step > 0)
        GoToNextShip();
}

void UIHelperInspection::GoToPrevShip() {
    PlayButtonPush();
    OpenAndCenterOnShip(StepRound(CenteredIndex, -1, NumHelpers()));
}

void UIHelperInspection::GoToNextShip() {
    PlayButtonPush();
    OpenAndCenterOnShip(StepRound(CenteredIndex, 1, NumHelpers()));
}

int UIHelperInspection::NumHelpers() const {
    return CenterOnChild ? CenterOnChild->Self().ChildCount() : CountOf(Helpers);
}

bool UIHelperInspection::IsValidIndex() const {
    // Also false for a null entry, so a caller may use Helpers[CenteredIndex] after it. Until
    // SpawnTemplates has filled the list it is false even for the starting index 0.
    return CenteredIndex >= 0 && CenteredIndex < CountOf(Helpers) && Helpers[CenteredIndex];
}

void UIHelperInspection::OpenAndCenterOnShip(int index) {
    // Has to come before the range check: Helpers is empty until the templates are spawned, and
    // the first opening would be turned away.
    SpawnTemplates();
    if (index < 0 || index >= CountOf(Helpers) || !Helpers[index])
        return;
    const BrinkoFriend& helper = *Helpers[index];
    if (NameText) {
        NameText->Self().SetActive(true);
        NameText->SetText(helper.EntityName, helper.CurveConfig);
    }
    if (DescriptionText)
        DescriptionText->Text = helper.Description;
    if (ShipSizeText)
        ShipSizeText->Text = HelperSizeWord(helper.EntitySize);

    const Currency& cost = helper.ShipCost;
    SetCostText(GoldText, cost.Gold);
    SetCostText(EmeraldText, cost.Emerald);
    SetCostText(SapphireText, cost.Sapphire);
    SetCostText(RubyText, cost.Ruby);
    SetCostText(DiamondText, cost.Diamond);
    CompareWithPlayer(helper);
    if (CostGrid)
        CostGrid->Reposition();

    // After the grid, which would otherwise put the row back in line.
    if (GoldText)
        if (SceneObject* row = GoldText->Self().Parent()) {
            Vec3 place = row->LocalPosition();
            // Written in both cases, so a row lowered to -3.3 for a gold-only price goes back to 0
            // when the next price has gems too.
            place.y = cost.HasOnlyGold() ? LoneGoldRowHeight : 0;
            row->SetLocalPosition(place);
        }

    // Set before the centring is booked, as DelayedCenter takes no index and reads this field when
    // it runs. After two quick steps it centres on the later mercenary.
    CenteredIndex = index;
    if (CenterOnChild)
        ShowOnlyModelAt(CenterOnChild->Self(), index);
    // After ShowOnlyModelAt, because a model that shows no meshes cannot be measured.
    FitShownModel(index);
    if (WeaponDisplayHolder) {
        for (SceneObject* display : WeaponDisplayHolder->Children())
            display->SetActive(false);
        // Displays are matched by position; a mercenary past the last one shows none, since all
        // were just switched off.
        if (index < WeaponDisplayHolder->ChildCount())
            WeaponDisplayHolder->Child(index).SetActive(true);
    }
    CallAfter(CentreDelay, {this, &UIHelperInspection::DelayedCenter});
}

void UIHelperInspection::CompareWithPlayer(const BrinkoFriend& helper) {
    const Ref<Ship> player = GameManager::GetPlayer();
    const float health = player ? static_cast<float>(player->InitialHealth) : 0;
    const float armour = player ? static_cast<float>(RoundToInt(player->BaseArmorRating * ArmourScale)) : 0;
    const float speed = player ? player->Speed() : 0;
    if (HealthStats)
        HealthStats->CompareStat(static_cast<float>(helper.InitialHealth), health);
    if (ArmorStats)
        ArmorStats->CompareStat(static_cast<float>(RoundToInt(helper.InitialArmor * ArmourScale)), armour);
    if (!SpeedStats)
        return;
    // A mercenary's speed is given as a word chosen by size, with a number only for the
    // comparison. Against a player at speed 12, a small or medium ship compares as 100 to 12, a
    // large or extra large one as 0 to 12.
    switch (helper.EntitySize) {
    case E_ENTITY_SIZE::SMALL:
    case E_ENTITY_SIZE::MEDIUM: SpeedStats->CompareStatWithName("Fast", FastSpeed, speed); break;
    case E_ENTITY_SIZE::LARGE:
    case E_ENTITY_SIZE::EXTRA_LARGE: SpeedStats->CompareStatWithName("Slow", 0, speed); break;
    default: SpeedStats->CompareStatWithName("", 0, speed);
    }
}

void UIHelperInspection::DelayedCenter() {
    SceneObject* child = CentreCarouselOn(CenterOnChild, CenteredIndex);
    if (child && RotateShipComponent)
        RotateShipComponent->SetChild(child);
}

void UIHelperInspection::SetCostText(Label* label, int amount) {
    ShowAmountInRow(label, amount);
}

// Hiring.

void UIHelperInspection::PurchaseShip() {
    // A second press while the window is up would stack another over it.
    if (!IsValidIndex() || PurchaseWindow)
        return;
    const BrinkoFriend& helper = *Helpers[CenteredIndex];
    // The overall limit is asked with the names of all mercenaries on offer, the limit per type
    // with the chosen name alone. The first check that fails shows its message and ends the
    // attempt. Without an AI manager both limits are passed over.
    std::vector<std::string> names;
    for (const Ref<BrinkoFriend>& offered : Helpers)
        if (offered)
            names.push_back(offered->EntityName);
    const BrinkoAIManager* ai = GameManager::AI_MANAGER.Get();
    if (ai && !ai->CanSpawnMercenary(names)) {
        UIModalWindow::OpenWindow(
            fmt::format("You can not have more than {} mercenaries at one time.", BrinkoAIManager::MaxFriendlyCount),
            false, true);
        return;
    }
    if (ai && !ai->CanSpawnMercenaryWithName(helper.EntityName)) {
        UIModalWindow::OpenWindow(fmt::format("You can not have more than {} mercenaries of the same type at once.",
                                              BrinkoAIManager::MaxFriendlyCountPerType),
                                  false, true);
        return;
    }
    // No loaded profile counts as level 0. A mercenary of level 5 is refused at level 4 and
    // allowed at level 5.
    const int level = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerLevel : 0;
    if (level < helper.Level) {
        UIModalWindow::OpenWindow(
            fmt::format("You are level {} and must be level {} to purchase this mercenary", level, helper.Level), false,
            true);
        return;
    }
    const SceneObject* model = nullptr;
    if (CenteredIndex < CountOf(Cards) && Cards[CenteredIndex])
        model = Cards[CenteredIndex]->ShipMeshGo.Get();
    const Ref<UIConfirmationWindow_Ship> window = UIConfirmationWindow_Ship::OpenWindow(
        helper.EntityName, helper.CurveConfig, model, helper.ShipCost, E_DEDICATED_GAME_SFX::PURCHASE_MERCENARY);
    if (window)
        window->OnConfirm.Add(this, &UIHelperInspection::OnHireConfirmed);
    PurchaseWindow = window;
}

void UIHelperInspection::OnHireConfirmed() {
    // With the ship sunk nothing could sail with it, so nothing is sold.
    if (!IsValidIndex() || !GameManager::IsPlayerAlive() || !PlayerProfile::LoadedProfile)
        return;
    // Payment, reward and spawn each look up CenteredIndex anew, so nothing between them may move
    // it.
    PlayerProfile::LoadedProfile->PlayerInventory.TakeCurreny(Helpers[CenteredIndex]->ShipCost);
    ShowPurchaseReward();
    SpawnHelper();
    // Paying saved the purse before the mercenary was on the books; without this a restart would lose it.
    PlayerProfile::SaveProfile();
}

void UIHelperInspection::ShowPurchaseReward() {
    if (!HelperPurchasedMenu || !IsValidIndex())
        return;
    const BrinkoFriend& helper = *Helpers[CenteredIndex];
    // A mercenary without a model gets no panel, but OnHireConfirmed still goes on to spawn and
    // save it.
    if (helper.Self().ChildCount() == 0)
        return;
    HelperPurchasedMenu->Self().SetActive(true);
    HelperPurchasedMenu->Setup(helper.Self().Child(0), helper.EntityName, helper.CurveConfig);
}

void UIHelperInspection::SpawnHelper() {
    if (!IsValidIndex())
        return;
    for (const Ref<BrinkoFriend>& offered : Helpers)
        if (offered)
            Log::Info("Pre spawn: {}", offered->EntityName);
    const BrinkoFriend& helper = *Helpers[CenteredIndex];
    Log::Info("spawning: {} at index: {}", helper.EntityName, CenteredIndex);
    GameManager::SpawnSavedFriendly(helper, helper.NumLives, SavedFriendlyAIData::NewId(), 0);
}

} // namespace skerrow
