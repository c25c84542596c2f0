#pragma once

#include "engine/scene/Component.h"
#include "game/ai/bounty/WantedStage.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

class ProgressBar;

/// The wanted bar. Each stage fills a stretch of it, and shows its icon while its hunters are out.
class UIBountyBar : public Component {
    REFLECTED(UIBountyBar);

public:
    struct BountyFillInfo {
        RECORD(BountyFillInfo);

        std::string BountyName;
        E_WANTED_STAGE WantedStage{};
        Ref<SceneObject> WantedSprite;
        FloatRange FillRange;
        /// The bar's value once the stage's hunters are out.
        float FilledAmount = 0;

        float GetFillDelta(float delta) const { return FloatRange::Lerp(FillRange, delta); }
    };

    std::vector<BountyFillInfo> BountyFills;
    Ref<skerrow::ProgressBar> ProgressBar;
    Ref<SceneObject> WantedSpritesParent;
    /// Shown while the bar drops.
    Ref<SceneObject> ProgresBarThumb;

    // Both are about the stage that the player is working towards.
    void UpdateWantedBar(float fillPercent, float period);
    void UpdateWantedIcon(bool active);

private:
    /// Nothing, with an error, when that stage has no entry.
    std::optional<BountyFillInfo> GetWantedInfo() const;
    Routine Fill(float percent, float period);

    RoutineHandle Filling;
};

} // namespace skerrow
