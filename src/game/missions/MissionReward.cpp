/*
 * Turns a bonus type into an object that can show, round, save and pay one line of a mission's
 * reward. GetBonus looks the type up in a registry of makers and returns a fresh object, which its
 * caller fills with an amount and a value. MissionReward holds a list of such lines and passes
 * ToString and GiveReward on to each in order. Paying goes to the loaded profile, which must exist
 * by then, as no kind checks for it.
 */
#include "game/missions/MissionReward.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Texts.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <functional>
#include <map>

namespace skerrow {

REFLECT_RECORD(MissionBonusPool, FIELDS(Reward, IconName, RangeLow, RangeHigh, Value));

namespace {

// Gold, goods, XP and rank are rounded to multiples of this, so 12 becomes 10 and 13 becomes 15.
// Gems and dabloons keep the exact amount.
constexpr int RoundingStep = 5;

std::string Plus(int amount) {
    return fmt::format("+{}", amount);
}

// Shared by the kinds that pay into the inventory's currencies; each subclass only picks its
// currency, and gold adds rounding.
class MissionBonus_Currency : public MissionBonus {
public:
    explicit MissionBonus_Currency(E_CURRENCY_TYPE currency) : Currency(currency) {}

    std::string ToString() const override { return BrinkoStatics::GetCurrencyIconWithAlpha(Currency, Plus(Amount)); }
    // Relies on both enums giving the same number to the same currency. Should they drift apart,
    // the kind would be registered, and saved, under another type.
    E_MISSION_BONUS_TYPE BonusType() const override { return static_cast<E_MISSION_BONUS_TYPE>(ToInt(Currency)); }
    void GiveBonus() override {
        PlayerProfile::LoadedProfile->PlayerInventory.GiveCurrencySingle(Currency, Amount, E_REWARD_SOURCE_TYPE::WORLD,
                                                                         true);
    }

private:
    E_CURRENCY_TYPE Currency;
};

class MissionBonus_Gold : public MissionBonus_Currency {
public:
    MissionBonus_Gold() : MissionBonus_Currency(E_CURRENCY_TYPE::GOLD) {}
    void SetAndRoundAmount(int amount) override { Amount = RoundToNearest(amount, RoundingStep); }
};

class MissionBonus_Emerald : public MissionBonus_Currency {
public:
    MissionBonus_Emerald() : MissionBonus_Currency(E_CURRENCY_TYPE::EMERALD) {}
};

class MissionBonus_Sapphire : public MissionBonus_Currency {
public:
    MissionBonus_Sapphire() : MissionBonus_Currency(E_CURRENCY_TYPE::SAPPHIRE) {}
};

class MissionBonus_Ruby : public MissionBonus_Currency {
public:
    MissionBonus_Ruby() : MissionBonus_Currency(E_CURRENCY_TYPE::RUBY) {}
};

class MissionBonus_Diamond : public MissionBonus_Currency {
public:
    MissionBonus_Diamond() : MissionBonus_Currency(E_CURRENCY_TYPE::DIAMOND) {}
};

class MissionBonus_Goods : public MissionBonus {
public:
    std::string ToString() const override {
        return BrinkoStatics::GetCurrencyIconWithAlpha(E_SPRITE_INDEX::GOODS_SMALL, Plus(Amount));
    }
    E_MISSION_BONUS_TYPE BonusType() const override { return E_MISSION_BONUS_TYPE::GOODS; }
    void GiveBonus() override { PlayerProfile::LoadedProfile->PlayerInventory.GiveGoods(Amount); }
    void SetAndRoundAmount(int amount) override { Amount = RoundToNearest(amount, RoundingStep); }
};

class MissionBonus_XP : public MissionBonus {
public:
    std::string ToString() const override {
        return BrinkoStatics::GetCurrencyIconWithAlpha(E_SPRITE_INDEX::XP_ICON, Plus(Amount));
    }
    E_MISSION_BONUS_TYPE BonusType() const override { return E_MISSION_BONUS_TYPE::XP; }
    void GiveBonus() override {
        const Ref<Ship> ship = GameManager::GetPlayer();
        // Without a ship the XP is still given, at a default position.
        const Vec3 position = ship ? ship->GetDamageTargetPosition() : Vec3{};
        PlayerProfile::LoadedProfile->GiveXp(Amount, position, E_REWARD_SOURCE_TYPE::WORLD);
    }
    void SetAndRoundAmount(int amount) override { Amount = RoundToNearest(amount, RoundingStep); }
};

class MissionBonus_Rank : public MissionBonus {
public:
    std::string ToString() const override {
        return BrinkoStatics::GetCurrencyIconWithAlpha(E_SPRITE_INDEX::PIRATE_RANK, Plus(Amount));
    }
    E_MISSION_BONUS_TYPE BonusType() const override { return E_MISSION_BONUS_TYPE::RANK; }
    void GiveBonus() override { PlayerProfile::LoadedProfile->GiveBattlePassRank(Amount); }
    void SetAndRoundAmount(int amount) override { Amount = RoundToNearest(amount, RoundingStep); }
};

class MissionBonus_Dabloons : public MissionBonus {
public:
    std::string ToString() const override {
        return BrinkoStatics::GetCurrencyIconWithAlpha(E_SPRITE_INDEX::DABLOONS, Plus(Amount));
    }
    E_MISSION_BONUS_TYPE BonusType() const override { return E_MISSION_BONUS_TYPE::DABLOONS; }
    void GiveBonus() override { PlayerProfile::LoadedProfile->GiveDabloons(Amount); }
};

using BonusMaker = std::function<std::shared_ptr<MissionBonus>()>;

// Builds one throwaway object to ask for its type, so the key cannot disagree with what the kind
// reports. Each kind therefore needs a default constructor.
template <class Kind>
std::pair<E_MISSION_BONUS_TYPE, BonusMaker> Registered() {
    return {Kind().BonusType(), [] { return std::make_shared<Kind>(); }};
}

// Built on the first call, so it does not depend on the order in which files set up their globals.
// A type added to the enum needs an entry here too, or GetBonus hands out gold for it. If two
// kinds reported the same type, the map would keep only the first.
const std::map<E_MISSION_BONUS_TYPE, BonusMaker>& Bonuses() {
    static const std::map<E_MISSION_BONUS_TYPE, BonusMaker> bonuses{
        Registered<MissionBonus_Gold>(), Registered<MissionBonus_Emerald>(), Registered<MissionBonus_Sapphire>(),
        Registered<MissionBonus_Ruby>(), Registered<MissionBonus_Diamond>(), Registered<MissionBonus_Goods>(),
        Registered<MissionBonus_XP>(),   Registered<MissionBonus_Rank>(),    Registered<MissionBonus_Dabloons>(),
    };
    return bonuses;
}

} // namespace

// Each call makes a new object, so filling in one reward's amount leaves other rewards alone. The
// fallback uses at(), which throws if gold itself is not registered.
std::shared_ptr<MissionBonus> MissionBonus::GetBonus(E_MISSION_BONUS_TYPE bonusType) {
    const auto found = Bonuses().find(bonusType);
    // Every member of the enum has its kind, so an unknown type can only come from a damaged save.
    return found != Bonuses().end() ? found->second() : Bonuses().at(E_MISSION_BONUS_TYPE::GOLD)();
}

// The blank keeps the third field from being empty. Sapphires with amount 3 and value "x" give
// "SAPPHIRE$3$x". The dollar sign divides the fields and is not escaped, so a value must not
// contain one.
std::string MissionBonus::GenerateSaveData() const {
    return fmt::format("{}${}${}", BonusType(), Amount, Value.empty() ? " " : Value);
}

std::string MissionReward::ToString() const {
    if (Bonuses.empty()) {
        Log::Error("MissionReward.ToString has no Bonuses!");
        return "";
    }
    std::string text;
    for (const auto& bonus : Bonuses)
        text += (text.empty() ? "" : " ") + bonus->ToString();
    return text;
}

// Pays again on every call, so the caller has to see that it runs once;
// StoryMission::CompleteMission does so through TryEnd.
void MissionReward::GiveReward() {
    for (const auto& bonus : Bonuses)
        bonus->GiveBonus();
}

} // namespace skerrow
