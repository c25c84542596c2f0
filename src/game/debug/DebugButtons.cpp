/*
 * Runs the cheat panel: it fills a table with a button for each command and carries out the quick
 * tests of the panel's own buttons. The commands belong to a set that this component owns, and
 * each generated button finds its command there by index when clicked. The quick tests work on the
 * live ship, bounty, enemies and world, and most give up quietly when what they need is absent.
 * Creation moves the grids and fits autoplay; the table is filled later, on the first frame.
 */
#include "game/debug/DebugButtons.h"

#include "engine/assets/Resources.h"
#include "engine/render/Quality.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/bounty/BountyData.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/debug/cheats/CheatMoves.h"
#include "game/debug/diagnostics/ShipAutoPlay.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"

#include <fmt/format.h>

namespace skerrow {
namespace {

// Quality levels run from 0 to one less than this.
constexpr int QualitySteps = 3;
/// A hit takes this part of a unit's whole health.
constexpr double HurtDivisor = 10;
/// West of the south giver's hut.
constexpr Vec3 BesideSouthHut{-20, 0, 0};
// Keeps the ship off the island's own position when it is moved there.
constexpr Vec3 OffBossIsland{0, 0, -15};

// Finds a label on inactive children too, and gives null for a button without one, so callers test
// the result.
Label* CaptionOf(const SceneObject& button) {
    return button.GetInChildren<Label>(Inactive::Include);
}

/// Every unit of the camp that is hunting the ship, active ones alone or all; none while no camp is out. The camps of
/// the stages not yet reached sleep in the scene, so the first awake one is the hunting one.
std::vector<Ref<BrinkoEnemy>> HuntingCampUnits(Inactive inactive) {
    const BountyCamp* camp = Scene::Find<BountyCamp>();
    return camp ? camp->Self().GetAllInChildren<BrinkoEnemy>(inactive) : std::vector<Ref<BrinkoEnemy>>();
}

} // namespace

REFLECT(DebugButtons, Component, FIELDS(GodModeButton, ToggleButton, Grids, table, buttonTemplate),
        OPERATIONS(ChangeQuality, ToggelButtonsActive, ToggleGodMode, DamageEnemies, TeleportToSouthHut,
                   TeleportRandomBoss, IncreaseBounty, KillBounty, HurtBoss, LevelUp, LoadTestScene));

DebugButtons::DebugButtons() = default;
DebugButtons::~DebugButtons() = default;

// Outside a development run the template is not even loaded, and if loading it fails the screen is
// left as it was.
void DebugButtons::AddTo(SceneObject& testButtons) {
    if (!BrinkoDebug::IsDevelopmentRun)
        return;
    if (const SceneObject* panel = Resources::Load<SceneObject>(Template))
        AddWidgetChild(testButtons, *panel);
}

void DebugButtons::FitAutoPlay() {
    // The test for an existing ShipAutoPlay makes repeated calls harmless: a ship gets the
    // component once, however often this runs.
    if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && !ship->Self().Get<ShipAutoPlay>())
        ship->Self().Add<ShipAutoPlay>();
}

void DebugButtons::OnCreate() {
    // The event covers ships that spawn later, and the direct call covers a ship that is already
    // there when the panel is created.
    GameManager::OnPlayerSpawned.Add(this, [] { FitAutoPlay(); });
    FitAutoPlay();
    // Out from among the sailing controls, which keys reach only while a menu is open.
    if (WidgetRoot* root = WidgetRoot::Of(Self()))
        for (const Ref<Widget>& grid : Grids)
            if (grid)
                grid->Self().SetParent(&root->Self(), Keep::LocalPose);
}

void DebugButtons::BuildButtons() {
    // Without a table or a template there is nowhere to put buttons, so List stays unset and
    // Commands() gives null.
    if (!table || !buttonTemplate)
        return;
    // The old children go before the new buttons come, so a second call replaces the buttons and
    // does not append to them.
    for (const Ref<SceneObject>& child : table->Self().ChildList())
        DestroyNow(child.Get());
    List = std::make_unique<BrinkoCheats::CommandSet>();
    const auto& commands = List->Commands();
    // The index ties button and command together, so the set's order must not change while the
    // buttons exist.
    for (size_t index = 0; index < commands.size(); ++index) {
        SceneObject& button = AddWidgetChild(table->Self(), *buttonTemplate);
        button.Name = commands[index].Caption;
        button.SetLayerOfTree(Self().Layer());
        if (Label* caption = CaptionOf(button))
            caption->Text = commands[index].Caption;
        if (Button* control = button.Get<Button>())
            control->Clicked.Set(this, [this, index] { List->Commands()[index].Invoke(); });
    }
    // Laid out once, after the last button has been added.
    table->Reposition();
    // The caption is written here for the starting state, and ToggleGodMode keeps it up to date
    // afterwards. Without a ship it keeps the template's text.
    if (GodModeButton)
        if (Label* caption = CaptionOf(GodModeButton->Self()); caption && GameManager::GetPlayer())
            caption->Text = GameManager::GetPlayer()->GodMode ? "God Mode On" : "God Mode Off";
}

void DebugButtons::ChangeQuality() {
    // Wraps round after the last step: from level 0 to 1, to 2, then back to 0.
    const int level = Quality::Level() + 1 >= QualitySteps ? 0 : Quality::Level() + 1;
    Quality::SetLevel(level);
    // The caption belongs to the button being pressed, so the level changes even when no button is
    // current, only without a new text.
    if (const Ref<Button> pressed = Button::Current())
        if (Label* caption = CaptionOf(pressed->Self()))
            caption->Text = fmt::format("Quality: {}", level);
}

void DebugButtons::ToggelButtonsActive() {
    // Each grid flips by its own state, so grids that start out different stay different.
    for (const Ref<Widget>& grid : Grids)
        if (grid)
            grid->Self().SetActive(!grid->Self().IsActiveInScene());
}

void DebugButtons::ToggleGodMode() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    ship->GodMode = !ship->GodMode;
    if (GodModeButton)
        if (Label* caption = CaptionOf(GodModeButton->Self()))
            caption->Text = ship->GodMode ? "God Mode On" : "God Mode Off";
}

void DebugButtons::DamageEnemies() {
    // Units asleep in the camp are left alone here, unlike in KillBounty. HurtBoss then hits
    // whatever else is aggro in the scene.
    for (const Ref<BrinkoEnemy>& unit : HuntingCampUnits(Inactive::Skip))
        if (unit)
            unit->Kill();
    HurtBoss();
}

void DebugButtons::TeleportToSouthHut() {
    if (!GameManager::GetPlayer())
        return;
    if (const Ref<StoryMissionGiver> giver = BrinkoStatics::FindSouthStoryGiver())
        BrinkoCheats::MovePlayerShip(giver->Self().Position() + BesideSouthHut);
}

void DebugButtons::TeleportRandomBoss() {
    const ChunkManager* world = ChunkManager::Current.Get();
    if (!world || !GameManager::GetPlayer())
        return;
    ChunkManager::SlotList bosses = world->GetIslandTriggers();
    // Keeps only the islands whose modifier marks a boss. If none is left the ship stays where it
    // is, since GetRandom needs something to pick from.
    std::erase_if(bosses, [](const Ref<IslandTrigger>& slot) { return !IsBossIslandModifier(slot->IslandModifier); });
    if (!bosses.empty())
        BrinkoCheats::MovePlayerShip(GetRandom(bosses)->Self().Position() + OffBossIsland);
}

void DebugButtons::IncreaseBounty() {
    // The bounty rises in a routine that this component runs, so the work can go on after the
    // click has returned.
    if (const Ref<BountyManager> bounty = GameManager::BOUNTY_MANAGER)
        StartRoutine(BrinkoCheats::RaiseBountyUntilHunted(bounty));
}

void DebugButtons::KillBounty() {
    const BountyManager* bounty = GameManager::BOUNTY_MANAGER.Get();
    // Without a running bounty no camp is searched for. With one, the camp's inactive units are
    // killed as well, so none is left to wake up later.
    if (!bounty || !bounty->HasBounty)
        return;
    for (const Ref<BrinkoEnemy>& unit : HuntingCampUnits(Inactive::Include))
        if (unit)
            unit->Kill();
}

void DebugButtons::HurtBoss() {
    // Goes by aggro and not by kind, so ordinary enemies in a fight are hit as well as bosses.
    for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>()) {
        if (!enemy || !enemy->IsAggro())
            continue;
        // God mode is switched off for good before the hit, so that it can't block the damage. A
        // unit with 250 health at most is hit for 25.
        enemy->GodMode = false;
        enemy->Hit(RoundToInt(enemy->GetMaxHealth() / HurtDivisor), true, true, true);
    }
}

void DebugButtons::LoadTestScene(std::string scene) {
    Scene::Load(scene);
}

void DebugButtons::LevelUp() {
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!profile || !ship)
        return;
    // Gives what is missing from the level plus one: at 40 of 100 XP that is 61, one point past
    // the limit.
    profile->GiveXp(profile->PlayerMaxXP - profile->PlayerXP + 1, ship->GetDamageTargetPosition(),
                    E_REWARD_SOURCE_TYPE::WORLD);
}

} // namespace skerrow
