// What the developers' tools need of the content: the friends and chests that cheats spawn, and panels whose buttons
// are named after what they do, with text large enough to read.

#include "engine/assets/ContentCheck.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/debug/DebugButtons.h"
#include "game/debug/DebugProfile.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "platform/DebugConsole.h"

#include <fmt/format.h>

namespace skerrow {
namespace {

/// The least size of text anywhere in the game.
constexpr float SmallestText = 26;

// Checked below against the spawner's table; a friend that a cheat newly spawns belongs here too,
// or its absence goes unnoticed.
constexpr E_POOL_ENTITY SpawnedFriends[] = {
    E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_SMALL, E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_MEDIUM,
    E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_LARGE, E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_EXTRA_LARGE,
    E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_SMALL,    E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_MEDIUM,
    E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_LARGE};

// Names of resources under Pools/COLLECTABLE, so they must match the asset names letter for
// letter.
constexpr std::string_view SpawnedChests[] = {"CHEST_COMMON", "CHEST_UNCOMMON", "CHEST_RARE", "CHEST_LEGENDARY"};

// Must match the names of the buttons in the panel template exactly, including the spelling of
// ToggelButtonsActive. When an operation is renamed, this list and the template have to change
// with it.
constexpr std::string_view OwnButtons[] = {
    "ChangeQuality",      "ToggelButtonsActive", "ToggleGodMode", "DamageEnemies", "TeleportToSouthHut",
    "TeleportRandomBoss", "IncreaseBounty",      "KillBounty",    "HurtBoss",      "LevelUp"};

void CheckTextSize(ContentCheck& check, const SceneObject& screen) {
    // Returning false keeps the search going, so every part of the screen is visited, inactive
    // ones included, and each label that is too small is reported on its own. A font size of 0 is
    // let through.
    screen.Search(Inactive::Include, [&](const SceneObject& part) {
        if (const Label* label = part.Get<Label>())
            check.Expect(label->FontSize == 0 || label->FontSize >= SmallestText, *label,
                         fmt::format("text on a developers' screen is at least {:g} units", SmallestText));
        return false;
    });
}

// Finds a missing or unusable prefab during the content check instead of when a cheat tries to
// spawn it.
const ContentRule cheatsFindWhatTheySpawn("Cheats", [](ContentCheck& check) {
    for (const E_POOL_ENTITY id : SpawnedFriends) {
        const Ref<BrinkoFriend> friendly = BrinkoEntitySpawner::GetEntity<BrinkoFriend>(id);
        // The null test comes first, so an id without an entity fails the check and is not
        // dereferenced. The message names the id, because the table's path is the same for all of
        // them.
        check.Expect(friendly && friendly->NumLives >= 1, BrinkoEntitySpawner::TablePath,
                     fmt::format("{} is a friend with a life or more, for the cheats to spawn", EnumName(id)));
    }
    for (const std::string_view chest : SpawnedChests) {
        const auto* pickup = check.ExpectResource<SceneObject>(fmt::format("Pools/COLLECTABLE/{}", chest));
        // A resource that loads but has no CollectableItem_Chest fails too, since the name alone
        // doesn't make it a chest.
        check.Expect(pickup && pickup->Get<CollectableItem_Chest>(), chest, "a chest pickup, for the cheats to spawn");
    }
});

const ContentRule developersScreens("Developers' screens", [](ContentCheck& check) {
    if (const auto* panel = check.ExpectResource<SceneObject>(DebugButtons::Template)) {
        const DebugButtons* buttons = panel->Get<DebugButtons>();
        // The checks inside read fields of the component, so they run only when it is there. The
        // text size below is checked either way.
        if (check.Expect(buttons, *panel, "the cheat panel carries DebugButtons")) {
            check.Expect(buttons->GodModeButton && buttons->table && buttons->buttonTemplate, *buttons,
                         "the cheat panel names its god-mode button, its table and its button template");
            for (const std::string_view own : OwnButtons) {
                bool found = false;
                panel->Search(Inactive::Include, [&](const SceneObject& part) {
                    // Name and Button must be on the same part: an object with the right name but
                    // no Button doesn't count. Returning found ends the search at the first match.
                    found |= part.Name == own && part.Get<Button>();
                    return found;
                });
                check.Expect(found, *buttons, fmt::format("the cheat panel has a button {} for its operation", own));
            }
        }
        CheckTextSize(check, *panel);
    }
    // These screens are checked for text size only. One that doesn't load is reported by
    // ExpectResource and then skipped.
    for (const std::string_view screen : {DebugConsole::WindowTemplate, DebugConsole::RowTemplate,
                                          DebugProfile::Template, std::string_view("UI/Debug/CheatButton")})
        if (const auto* found = check.ExpectResource<SceneObject>(screen))
            CheckTextSize(check, *found);
});

} // namespace
} // namespace skerrow
