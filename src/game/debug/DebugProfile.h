#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace skerrow {

/// A page of the profile screen with which a developer prepares the loaded captain for a test: every item and ship,
/// a level, every locale, the bosses undefeated, or a whole random loadout at level 20.
class DebugProfile : public Component {
    REFLECTED(DebugProfile);

public:
    static constexpr std::string_view Template = "UI/Debug/DebugProfile";

    /// In a development run, adds the page and the button that opens it to the profile screen; else nothing.
    static void AddTo(SceneObject& profileScreen);

    void GiveAllItems();
    void GiveAllShips();
    void SetLevel01();
    void SetLevel04();
    void SetLevel05();
    void SetLevel06();
    void SetLevel10();
    void SetLevel20();
    void IncreaseLevel();
    void RandomLoadout();
    void UnlockAllBiomes();
    void ResetBosses();

private:
    static void SetLevel(int level);
    static bool IsBossItem(std::string_view itemId);
};

} // namespace skerrow
