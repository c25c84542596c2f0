#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Arrangement;
class Label;

/// One part of a price under the anvil: the row that holds it and its text.
struct CostData {
    RECORD(CostData);

    Ref<SceneObject> Parent;
    Ref<Label> CostText;

    void SetActive(bool isActive) const;
    /// Shown only for a price above 0.
    void SetGoldCost(int amount) const;
    void SetGoodsCost(int amount) const;
    /// Every gem of the price, shown only when there is one.
    void SetGemsCost(Currency currency) const;
};

/// The price of what the anvil would forge: gold and gems on one line, goods beside them.
class UICraftingCost : public Component {
    REFLECTED(UICraftingCost);

public:
    Ref<Arrangement> MainGrid;
    Ref<Arrangement> GoldGemsGrid;
    CostData GoldCost;
    CostData GoodsCost;
    CostData GemsCost;

    void SetCost(Currency currency, int goods);
    void Reset();

protected:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
};

} // namespace skerrow
