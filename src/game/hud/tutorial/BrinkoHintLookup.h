#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Label;
class Sprite;

/// Gameplay tips, given out in turn to the waiting screens and to the pirate's coves.
class BrinkoHintLookup : public Asset {
    REFLECTED(BrinkoHintLookup);

public:
    std::string Prefix;
    std::string Suffix;
    /// May hold "<bullet>" and "<break>".
    std::vector<std::string> Hints;
    /// The hint last given out, shared by every user of the asset.
    int CurrentIndex = -1;

    /// With its tokens replaced, between Prefix and Suffix.
    std::string GetSanitizedHint(int index) const;
    /// From 0 up to the number of hints; 0 for an empty list.
    int GetRandomHintIndex() const;
    std::string GetRandomHint() const;
    /// Never the one given out last, unless it is the only one; empty when there are none.
    std::string GetUniqueRandomHint();
    /// The one after the last, round and round.
    std::string GetUniqueNextHint();
    void SetHints(std::vector<std::string> hints) { Hints = std::move(hints); }
};

/// A tip with a picture.
struct HintDisplayInfo {
    RECORD(HintDisplayInfo);

    std::string Sprite;
    std::string Text;
};

/// Tips with pictures, stepped through in both directions.
class BrinkoHintSpriteLookup : public Asset {
    REFLECTED(BrinkoHintSpriteLookup);

public:
    std::vector<HintDisplayInfo> DisplayHints;
    int CurrentIndex = -1;

    /// Round and round; an empty tip when there are none.
    HintDisplayInfo GetNextHint();
    HintDisplayInfo GetPreviousHint();
};

/// Changes the tip on a waiting screen every so often, while the screen shows.
class DisplayHintOverTime : public Component {
    REFLECTED(DisplayHintOverTime);

public:
    Ref<Label> HintText;
    Ref<BrinkoHintLookup> HintLookup;
    float TimeBetweenHints = 1;

protected:
    void OnEnable() override;

private:
    void ShowHint();
    Routine ChangeHints();
};

/// Steps through picture tips with the screen's buttons.
class DisplayHintOnInput : public Component {
    REFLECTED(DisplayHintOnInput);

public:
    Ref<BrinkoHintSpriteLookup> HintLookup;
    Ref<Sprite> HintSprite;
    Ref<Label> HintText;

    void DisplayNextHint();
    void DisplayPreviousHint();

protected:
    void OnFirstFrame() override;

private:
    void Show(const HintDisplayInfo& hint);
};

} // namespace skerrow
