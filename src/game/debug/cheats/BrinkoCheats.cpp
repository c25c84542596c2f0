/*
 * Builds the list of commands that the front ends offer, by walking the tuple of command classes
 * in order and binding every listed operation to its one instance.
 */
#include "game/debug/cheats/BrinkoCheats.h"

#include <cctype>

namespace skerrow::BrinkoCheats {

std::string MakeCaption(std::string_view operationName) {
    std::string caption;
    caption.reserve(operationName.size() + operationName.size() / 4);
    for (size_t i = 0; i < operationName.size(); ++i) {
        const auto letter = static_cast<unsigned char>(operationName[i]);
        // "SpawnUnCommonChest" becomes "Spawn Un Common Chest", but "SetLevel10" becomes "Set
        // Level10", since a digit is no capital. The casts matter because isupper and islower are
        // undefined for negative char values.
        if (i > 0 && std::isupper(letter) && std::islower(static_cast<unsigned char>(operationName[i - 1])))
            caption += ' ';
        caption += operationName[i];
    }
    return caption;
}

CommandSet::CommandSet() : Instances(std::make_unique<AllClasses>()) {
    std::apply([this](auto&... instance) { (Add(instance), ...); }, *Instances);
}

template <class T>
void CommandSet::Add(T& instance) {
    for (const Listed<T>& command : T::Commands())
        List.push_back({MakeCaption(command.Name), [&instance, invoke = command.Invoke] { (instance.*invoke)(); }});
}

const Command* CommandSet::Find(std::string_view caption) const {
    for (const Command& command : List)
        if (command.Caption == caption)
            return &command;
    return nullptr;
}

} // namespace skerrow::BrinkoCheats
