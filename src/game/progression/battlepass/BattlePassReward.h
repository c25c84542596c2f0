#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Statics.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace skerrow {

class Ship;

namespace BattlePass {

ENUM(E_BATTLE_PASS_REWARD_TYPE, NONE = -1, ITEM, SHIP, CURRENCY, GOODS, XP, BOOST, CHEST, KEY, MERCENARY, DABLOONS,
     SCRAP, LIVES);
/// The two tracks of a tier.
ENUM(RewardVersion, Free, Paid);

/// What a tier's reward id turns into: its texts, pictures and sound, and the giving of it.
class BattlePassReward {
public:
    virtual ~BattlePassReward() = default;

    const std::string& RewardId() const { return Id; }
    /// Every kind keeps Free; the tier's own reward says which track it is on.
    RewardVersion Version = RewardVersion::Free;

    virtual E_BATTLE_PASS_REWARD_TYPE RewardType() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string FreeSpriteName() const = 0;
    virtual std::string PaidSpriteName() const { return FreeSpriteName(); }
    virtual std::string Description() const = 0;
    virtual void GiveReward(int quantity) = 0;
    /// The seconds to wait while it plays.
    virtual float PlayRewardSound();

protected:
    BattlePassReward() = default;
    explicit BattlePassReward(std::string_view id) : Id(id) {}

private:
    std::string Id;
};

/// Decides a reward's kind from its id, and makes it.
class BattlePassRewardProcessor {
public:
    using Maker = std::function<std::shared_ptr<BattlePassReward>(const std::string&)>;

    static inline bool IsInitialized = Resettable(IsInitialized, false);

    /// Registers each kind under the type that it reports; of two kinds with one type the first stays.
    static void Initialize();
    static void EditorClear();
    /// Null, logged, when the kind is NONE or refuses the id.
    static std::shared_ptr<BattlePassReward> GetRewardByType(E_BATTLE_PASS_REWARD_TYPE rewardType,
                                                             const std::string& id);
    static E_BATTLE_PASS_REWARD_TYPE DetermineRewardType(std::string_view id);

    static bool IsActiveOrPassiveWeapon(std::string_view id);
    static bool IsCurrency(std::string_view id);
    static bool IsDabloons(std::string_view id);
    static bool IsGoods(std::string_view id);
    static bool IsBoost(std::string_view id);
    static bool IsChest(std::string_view id);
    /// The player's ship of that id, also written to `ship`.
    static Ref<Ship> GetShip(std::string_view id, Ref<Ship>& ship);

private:
    static std::map<E_BATTLE_PASS_REWARD_TYPE, Maker>& RewardTemplates();
};

} // namespace BattlePass

} // namespace skerrow
