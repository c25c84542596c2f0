/*
 * Checks which items a slot accepts, by item pointer or by id, and the texts a slot gives for its
 * kind. The items come from the loaded catalogue, so the tests need no ship or sea.
 */
#include "game/ship/SlotData.h"
#include "game/items/ShipItem.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using Slots = EngineTest;

// Gives the first match in catalogue order, or null if there is none, so callers assert the result
// before using it.
Ref<ShipItem> FirstOfType(E_ITEM_TYPE type) {
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->ItemType == type)
            return item;
    return nullptr;
}

TEST_F(Slots, MatchAnItemOfTheirKindOrItsIdAndNothingElse) {
    const SlotData passive{E_SLOT_TYPE::PASSIVE};
    // Two item types belong to the one PASSIVE slot type, so both must match it, and neither may
    // match ACTIVE.
    for (E_ITEM_TYPE type : {E_ITEM_TYPE::PASSIVE_WEAPON, E_ITEM_TYPE::PASSIVE_ITEM}) {
        const Ref<ShipItem> item = FirstOfType(type);
        ASSERT_TRUE(item) << fmt::format("{}", type);
        EXPECT_TRUE(passive.Equals(item.Get())) << item->ID;
        EXPECT_TRUE(passive.Equals(item->ID)) << item->ID;
        EXPECT_FALSE(SlotData{E_SLOT_TYPE::ACTIVE}.Equals(item->ID)) << item->ID;
    }
    const Ref<ShipItem> active = FirstOfType(E_ITEM_TYPE::ACTIVE_ITEM);
    ASSERT_TRUE(active);
    EXPECT_FALSE(passive.Equals(active.Get()));
    for (std::string_view id : {"empty", ""})
        EXPECT_FALSE(passive.Equals(id)) << id;
    // The cast makes this the item form of the check, with no item given.
    EXPECT_FALSE(passive.Equals(static_cast<const ShipItem*>(nullptr)));
}

TEST_F(Slots, NameTheirKindWhenTheyRefuseAnItem) {
    const struct {
        E_SLOT_TYPE Slot;
        std::string_view Refusal, Text;
    } cases[] = {
        {E_SLOT_TYPE::ACTIVE, "You cannot place an Active item on this slot!", "type ACTIVE"},
        {E_SLOT_TYPE::PASSIVE, "You cannot place a Passive item on this slot!", "type PASSIVE"},
        {E_SLOT_TYPE::SUMMON, "You cannot place a Summon item on this slot!", "type SUMMON"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlotData::HandleErrorMessage(c.Slot), c.Refusal);
        EXPECT_EQ(SlotData{c.Slot}.ToString(), c.Text);
    }
}

} // namespace
} // namespace skerrow
