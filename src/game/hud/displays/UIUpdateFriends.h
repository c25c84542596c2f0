#pragma once

#include "engine/scene/Component.h"
#include "game/ship/TargetTypes.h"

namespace skerrow {

class BrinkoFriend;
class Grid;
class Label;

/// The row of one friendly unit.
class UIDisplayFriendLives : public Component {
    REFLECTED(UIDisplayFriendLives);

public:
    Ref<Label> IconText, NameText, NumLivesText;

    void DisplayFriend(const BrinkoFriend& unit);
    /// The index of the size's inline icon.
    static int GetSprite(E_ENTITY_SIZE size);
};

/// Lists the units that sail with the player, smallest first.
class UIUpdateFriends : public Component {
    REFLECTED(UIUpdateFriends);

public:
    Ref<UIDisplayFriendLives> DisplayFriendPrefab;
    Ref<skerrow::Grid> Grid;

    void UpdateFriendliesList();

protected:
    void OnCreate() override;

private:
    void OnFriendSpawned(BrinkoFriend& unit);
    void OnFriendKilled(BrinkoFriend& unit);

    std::vector<Ref<BrinkoFriend>> Friends;
};

} // namespace skerrow
