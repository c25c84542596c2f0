/*
 * Picks a random name from a list kept in an asset, and has the content check refuse a list that
 * is empty or holds a name no profile could use.
 */
#include "game/profile/NameContainer.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

REFLECT(NameContainer, Asset, FIELDS(Names));

std::string NameContainer::GetRandomName() const {
    // An empty list has no index to draw, so it is logged and gives an empty name.
    if (Names.empty()) {
        Log::Error("NameContainer.GetRandomName: {} has no names", AssetName());
        return "";
    }
    return Names[Random.Int(0, CountOf(Names))];
}

const ContentRule proposedNamesAreValid("Profile names", [](ContentCheck& check) {
    for (const auto& container : check.All<NameContainer>()) {
        const auto& names = container->GetNames();
        // Emptiness is tested separately because all_of is true for an empty list.
        check.Expect(!names.empty() && std::ranges::all_of(names, PlayerProfile::IsValidName), *container,
                     "needs at least one name, and each must do as a file name");
    }
});

} // namespace skerrow
