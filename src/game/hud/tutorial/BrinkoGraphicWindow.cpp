/*
 * Holds the content of the help windows: each class answers with its window type and, where it has
 * them, a sprite name, a message and a size. The classes sit in an unnamed namespace and their
 * overrides are private, so other code gets them through CreateAll and calls them through
 * BrinkoGraphicWindow. What a class doesn't override is answered by the base class. Changing a
 * window means changing the values returned here; adding one takes a new class and an entry in
 * CreateAll.
 */
#include "game/hud/tutorial/BrinkoGraphicWindow.h"

#include "engine/base/OneOfEach.h"

namespace skerrow {
namespace {

using enum E_GRAPHIC_WINDOW_TYPE;

// For weapons fired by tapping on a place. The Summons window uses the same sprite name, so a new
// picture under that name changes both windows.
class BrinkoGraphicWindow_ScreenToPosition : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return SCREEN_TO_POSITION; }
    std::string_view SpriteName() const override { return "Help_Active_Item_Click"; }
    // A string literal lives as long as the program, so the returned view stays valid. A text put
    // together inside such a method would be gone by the time the caller read it.
    std::string_view Message() const override { return "To use this weapon, tap on a location to fire the weapon."; }
    int Width() const override { return 568; }
    int Height() const override { return 340; }
};

// The counterpart of the window above, for weapons that are dragged about. The two have the same
// size but set it separately, so a change to one leaves the other as it was.
class BrinkoGraphicWindow_WorldDraggable : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return WORLD_DRAGGABLE; }
    std::string_view SpriteName() const override { return "Tutorial_Drag_Icon"; }
    std::string_view Message() const override { return "To use this weapon, tap on the circle then drag it around."; }
    int Width() const override { return 568; }
    int Height() const override { return 340; }
};

// Explains a fort before it is taken; the CapturedStructure window speaks once it is.
class BrinkoGraphicWindow_CaptureZone : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return CAPTURE_ZONE; }
    // The double underscore is part of the name. With one underscore it would be a different
    // string.
    std::string_view SpriteName() const override { return "Fortress__SeaDevils_Icon"; }
    std::string_view Message() const override {
        // The line break splits the text into the task and its reward.
        return "Defeat the Sea Devils to capture the fort.\nOnce captured, you can build helpful structures.";
    }
    int Width() const override { return 771; }
    int Height() const override { return 341; }
};

// Sets no width or height, so the base class decides the size. A longer message has to fit that
// size, or the class needs its own overrides.
class BrinkoGraphicWindow_CapturedStructure : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return CAPTURED_STRUCTURE; }
    std::string_view SpriteName() const override { return "Fortress_Icon"; }
    std::string_view Message() const override {
        return "Excellent work Captain!\nNow that we have Captured this Fort we can build a helpful Structure.";
    }
};

// Gives only its type; picture, text and size all come from the base class.
class BrinkoGraphicWindow_SpinToWin : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return SPIN_TO_WIN; }
};

// At 1265 the widest of the windows that set their own size.
class BrinkoGraphicWindow_Goods : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return GOODS; }
    std::string_view SpriteName() const override { return "Trade_Goods_Help_Window"; }
    std::string_view Message() const override {
        return "Smashing! When we smash docks and boats we get Goods. We can trade Goods at the shop for Gems.";
    }
    int Width() const override { return 1265; }
    int Height() const override { return 359; }
};

// At 377 the narrowest of the windows that set their own size, though its text runs to two
// sentences. A longer message has little room to spread sideways.
class BrinkoGraphicWindow_Scrap : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return SCRAP; }
    std::string_view SpriteName() const override { return "Repair-Scrap-Small"; }
    std::string_view Message() const override {
        // The compiler joins the two literals into one. The space before the first closing quote
        // keeps the words "a" and "little" apart; the other messages split over two lines depend
        // on the same space.
        return "Around the world you may find Scrap floating on the sea that can repair yer vessel. It just takes a "
               "little time to use.";
    }
    int Width() const override { return 377; }
    int Height() const override { return 368; }
};

// The type is REPAIR_MESSAGE although the class is named RepairWindow, so a search for one name
// doesn't find the other.
class BrinkoGraphicWindow_RepairWindow : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return REPAIR_MESSAGE; }
    std::string_view SpriteName() const override { return "Go-to-Shop-for-Heal"; }
    std::string_view Message() const override {
        return "Visit the shop to repair your ship, or find a mobile repair ship.";
    }
    int Width() const override { return 921; }
    int Height() const override { return 387; }
};

// Wide and low, 1248 by 320, the lowest of the windows that set their own height.
class BrinkoGraphicWindow_Bounty : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return BOUNTY; }
    // Sprite names in this list start with HELP_, Help_, Tut_ or Tutorial_, or have no prefix.
    // Copy a name exactly instead of deriving it from its neighbours.
    std::string_view SpriteName() const override { return "HELP_BountyBar2"; }
    std::string_view Message() const override {
        return "Be careful! The more things you destroy the more bounty you get. Too much bounty summons bounty "
               "hunters. Bounty can be reduced at a Sea Shanty.";
    }
    int Width() const override { return 1248; }
    int Height() const override { return 320; }
};

// The text promises that a tap on the ship sets off the ability and that a cooldown blocks it, so
// it has to change if those controls do.
class BrinkoGraphicWindow_ShipAbility : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return SHIP_ABILITY; }
    std::string_view SpriteName() const override { return "Ability_Combo"; }
    std::string_view Message() const override {
        return "Every ship has an Ability. Tapping on the ship will activate yer ability. An Ability cannot be "
               "activated while on cooldown.";
    }
    int Width() const override { return 781; }
    int Height() const override { return 387; }
};

// Has the same size as the XP window, 668 by 390, set separately in each class.
class BrinkoGraphicWindow_Health : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return HEALTH; }
    std::string_view SpriteName() const override { return "Health"; }
    std::string_view Message() const override {
        return "A full green bar means the ship is in great condition. As you take damage the bar goes lower. If it "
               "reaches zero, we sink.";
    }
    int Width() const override { return 668; }
    int Height() const override { return 390; }
};

// Returns the same two letters as type and as sprite name, but one is an enumerator and the other
// a string: renaming the type leaves the picture's name alone.
class BrinkoGraphicWindow_XP : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return XP; }
    std::string_view SpriteName() const override { return "XP"; }
    std::string_view Message() const override {
        return "As you gain experience you reach higher levels. Higher levels are required for better ships.";
    }
    int Width() const override { return 668; }
    int Height() const override { return 390; }
};

// Forms a pair with the Actives window: this text calls passive items square and that one calls
// active items round. If the shape of the slots changes, both messages must follow.
class BrinkoGraphicWindow_Passives : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return PASSIVES; }
    std::string_view SpriteName() const override { return "Help_PassiveItems"; }
    std::string_view Message() const override {
        return "These are our equipped Passive Items. Passive Items are square. Passive Items will activate "
               "automatically when in range/off cooldown.";
    }
    int Width() const override { return 577; }
    int Height() const override { return 363; }
};

// The last sentence prepares for items that need a target; how to aim is told by the
// ScreenToPosition and WorldDraggable windows.
class BrinkoGraphicWindow_Actives : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return ACTIVES; }
    std::string_view SpriteName() const override { return "Active_Item"; }
    std::string_view Message() const override {
        return "Active Items are round. Active Items have to be tapped to use. Some Active Items have to be targeted.";
    }
    int Width() const override { return 616; }
    int Height() const override { return 387; }
};

// The message speaks of "this slot" without naming it, so it makes sense only while the player can
// tell which slot is meant. It also leans on the Actives window, since it compares the item to an
// Active Item.
class BrinkoGraphicWindow_Summons : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return SUMMONS; }
    std::string_view SpriteName() const override { return "Help_Active_Item_Click"; }
    std::string_view Message() const override {
        return "There are some items so rare that only special ships can carry them. Those items go in this slot. It "
               "works like an Active Item.";
    }
    int Width() const override { return 610; }
    int Height() const override { return 365; }
};

// One window covers the minimap, the large map and the player's own waypoints, so a change to any
// of these touches this text.
class BrinkoGraphicWindow_Map : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return MAP; }
    std::string_view SpriteName() const override { return "Map_Waypoint"; }
    std::string_view Message() const override {
        return "The Minimap will give you a waypoint fer yer current Mission. You can Tap the Minimap ta open the "
               "large Map. You can make your own waypoints.";
    }
    int Width() const override { return 627; }
    int Height() const override { return 366; }
};

// Covers gold only; goods and dabloons have windows of their own.
class BrinkoGraphicWindow_Currency : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return CURRENCY; }
    std::string_view SpriteName() const override { return "Gold"; }
    std::string_view Message() const override {
        // The apostrophe in "they’ll" is the curly one, not the plain ASCII sign. In UTF-8 it
        // takes three bytes, so the view's size is larger than the number of characters, and the
        // font must have the glyph.
        return "Every time you destroy an enemy they’ll drop some gold. Collect gold fer Repairs, New Items, and New "
               "Ships.";
    }
    int Width() const override { return 669; }
    int Height() const override { return 390; }
};

// At 392 the tallest of the windows that set their own height. Its message uses the plain
// apostrophe, unlike those of the Currency and Combat windows.
class BrinkoGraphicWindow_CaptainsLog : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return CAPTAINS_LOG; }
    std::string_view SpriteName() const override { return "Captains_Log"; }
    std::string_view Message() const override {
        return "The Captain's Log keeps track of yer mission progress as well as your building status.";
    }
    int Width() const override { return 672; }
    int Height() const override { return 392; }
};

// Names missions and daily quests as the sources of rank, in contrast to the XP window, which
// speaks of levels gained by experience.
class BrinkoGraphicWindow_PirateRank : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return PIRATE_RANK; }
    std::string_view SpriteName() const override { return "Tut_PirateRank"; }
    std::string_view Message() const override {
        return "Rank is earned by completing Missions and Daily Quests. Ranking up earns rewards.";
    }
    int Width() const override { return 643; }
    int Height() const override { return 362; }
};

// Tells of holding on a weapon's icon to see its range, a gesture that the other messages don't
// mention.
class BrinkoGraphicWindow_Combat : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return COMBAT; }
    std::string_view SpriteName() const override { return "Help_Combat"; }
    std::string_view Message() const override {
        return "When an enemy is within range yer weapons will automatically fire. Holding on a weapon’s icon reveals "
               "its minimum and maximum range.";
    }
    int Width() const override { return 601; }
    int Height() const override { return 359; }
};

// The message lists goods, gold and XP as what a boost can collect; a new kind of boost has to be
// added to it by hand.
class BrinkoGraphicWindow_Boost : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return BOOST; }
    std::string_view SpriteName() const override { return "Boost"; }
    std::string_view Message() const override {
        return "When you get a Boost you also get a small ship that follows you and collects extra Goods, Gold, or XP. "
               "Boost type and time are indicated on the HUD.";
    }
    int Width() const override { return 603; }
    int Height() const override { return 361; }
};

// One of two windows that name a portrait, the other being GoldBoat; the rest take the base
// class's answer.
class BrinkoGraphicWindow_Dabloons : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return DABLOONS; }
    std::string_view PortraitSpriteName() const override { return "Skull_Human_Avatar"; }
    std::string_view SpriteName() const override { return "Tutorial_Dabloons"; }
    std::string_view Message() const override {
        return "Dabloons can be earned by defeating all the enemies at an island. Collect dabloons to upgrade yer "
               "items at the pirates cove.";
    }
    int Width() const override { return 432; }
    int Height() const override { return 364; }
};

// The 5 keys exist here only as words in the message. If the number needed for a chest changes,
// nothing updates this text.
class BrinkoGraphicWindow_KeyShip : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return KEY_SHIP; }
    std::string_view SpriteName() const override { return "Tutorial_Key"; }
    std::string_view Message() const override {
        return "If you spot a Locksmith Ship. Be sure to chase it down and destroy it. 5 keys of the same type will "
               "earn you a chest.";
    }
    int Width() const override { return 1169; }
    int Height() const override { return 390; }
};

// Uses the same portrait name as the Dabloons window, so both show a change to that picture.
class BrinkoGraphicWindow_GoldBoat : public BrinkoGraphicWindow {
    E_GRAPHIC_WINDOW_TYPE WindowType() const override { return GOLD_BOAT; }
    std::string_view PortraitSpriteName() const override { return "Skull_Human_Avatar"; }
    std::string_view SpriteName() const override { return "HELP_GoldBoat"; }
    std::string_view Message() const override {
        return "Gold boats can be destroyed to gain chests. Chests contain random loot.";
    }
    int Width() const override { return 607; }
    int Height() const override { return 388; }
};

} // namespace

// Takes the base class first and then each concrete class. A class left out of this list would
// compile but never be made, as nothing else can name it outside the unnamed namespace. The caller
// owns the returned windows through the unique pointers.
std::vector<std::unique_ptr<BrinkoGraphicWindow>> BrinkoGraphicWindow::CreateAll() {
    return OneOfEach<BrinkoGraphicWindow, BrinkoGraphicWindow_ScreenToPosition, BrinkoGraphicWindow_WorldDraggable,
                     BrinkoGraphicWindow_CaptureZone, BrinkoGraphicWindow_CapturedStructure,
                     BrinkoGraphicWindow_SpinToWin, BrinkoGraphicWindow_Goods, BrinkoGraphicWindow_Scrap,
                     BrinkoGraphicWindow_RepairWindow, BrinkoGraphicWindow_Bounty, BrinkoGraphicWindow_ShipAbility,
                     BrinkoGraphicWindow_Health, BrinkoGraphicWindow_XP, BrinkoGraphicWindow_Passives,
                     BrinkoGraphicWindow_Actives, BrinkoGraphicWindow_Summons, BrinkoGraphicWindow_Map,
                     BrinkoGraphicWindow_Currency, BrinkoGraphicWindow_CaptainsLog, BrinkoGraphicWindow_PirateRank,
                     BrinkoGraphicWindow_Combat, BrinkoGraphicWindow_Boost, BrinkoGraphicWindow_Dabloons,
                     BrinkoGraphicWindow_KeyShip, BrinkoGraphicWindow_GoldBoat>();
}

} // namespace skerrow
