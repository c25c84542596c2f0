/*
 * Connects the cheat commands to the developers' console and ties the game's pause to the
 * console's opening and closing. Registration builds the command set, which this component owns,
 * and gives the console one action per command.
 */
#include "game/debug/BrinkoConsoleActions.h"

#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "platform/DebugConsole.h"

namespace skerrow {

REFLECT(BrinkoConsoleActions, Component, OPERATIONS(RegisterActions));

BrinkoConsoleActions::BrinkoConsoleActions() = default;
// Defined here, where CommandSet is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
BrinkoConsoleActions::~BrinkoConsoleActions() = default;

void BrinkoConsoleActions::RegisterActions() {
    const Ref<DebugConsole> console = DebugConsole::Instance();
    List = std::make_unique<BrinkoCheats::CommandSet>();
    const auto& commands = List->Commands();
    // The action keeps the index and looks the command up in List when it runs, so it holds no
    // reference into the set itself.
    for (size_t index = 0; index < commands.size(); ++index)
        console->RegisterAction(commands[index].Caption, {this, [this, index] { List->Commands()[index].Invoke(); }});
    // The game's own pause, which changes only when it differs; in the menus there is no run to pause.
    console->OnOpened.Add(this, [] {
        if (GameManager::Instance())
            GameManager::TogglePause(true);
    });
    console->OnClosed.Add(this, [] {
        if (GameManager::Instance())
            GameManager::TogglePause(false);
    });
    QualitySettingsCheats().QualityToggleFpsCounter();
}

} // namespace skerrow
