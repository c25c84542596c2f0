#include "game/progression/rewards/BrinkoRewards.h"

#include "engine/base/Random.h"
#include "game/items/ShipItem.h"

#include <array>
#include <string_view>

namespace skerrow::BrinkoRewards {

std::vector<Ref<ShipItem>> PopulateChest(int /*level*/) {
    return {};
}

std::vector<Ref<ShipItem>> PopulateChestWithTutorialItems() {
    constexpr std::array<std::string_view, 3> TutorialItems{"ShipRepair_Tutorial", "tutorial_blinky", "gold_tutorial"};
    std::vector<Ref<ShipItem>> rewards;
    for (const std::string_view id : TutorialItems)
        if (const Ref<ShipItem> item = ShipItem::GetItemById(id))
            rewards.push_back(item);
    ShuffleRewards(rewards);
    return rewards;
}

void ShuffleRewards(std::vector<Ref<ShipItem>>& rewards) {
    for (int i = static_cast<int>(rewards.size()) - 1; i > 0; --i)
        std::swap(rewards[i], rewards[Random.Int(0, i + 1)]);
}

} // namespace skerrow::BrinkoRewards
