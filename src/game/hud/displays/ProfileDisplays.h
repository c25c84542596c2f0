#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"

namespace skerrow {

class ClipMachine;
class Label;
class Picture;
class PlayerProfile;
class Sprite;

/// The loaded profile; empty, with a note in the log, when there is none.
Ref<PlayerProfile> ProfileToDisplay();

/// The experience towards the next level. It also opens the tutorial window on experience.
class UIUpdateXP : public Component {
    REFLECTED(UIUpdateXP);

public:
    Ref<Sprite> XPBar;
    Ref<Label> XPText;

    void InitXP();
    void UpdateXPText(bool didLevelUp);

protected:
    void OnCreate() override;
    void OnEnable() override { InitXP(); }

private:
    Routine AnimateXP(bool didLevelUp);
    void ShowXPTutorial();
    void StopOfferingTutorial();
};

/// The player's level.
class UIUpdateLevel : public Component {
    REFLECTED(UIUpdateLevel);

public:
    static constexpr std::string_view LEVEL_UP_TRIGGER_NAME = "level up";

    Ref<Label> LevelText;
    /// Optional.
    Ref<ClipMachine> LevelAnimator;

    void UpdatePlayerLevelText();

protected:
    void OnCreate() override;
    void OnEnable() override { ShowLevel(); }

private:
    void ShowLevel();
    Routine Celebrate();
};

/// The player's experience as a plain number.
class UIUpdatePoints : public Component {
    REFLECTED(UIUpdatePoints);

public:
    Ref<Label> PointsText;

    void UpdatePointsText();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdatePointsText(); }
};

/// A picture that grows grander with the player's title.
class UIUpdateShipFrame : public Component {
    REFLECTED(UIUpdateShipFrame);

public:
    Ref<Picture> ShipTexture;
    /// Each is for the ten levels below its number, and the last also for all beyond.
    Artwork Level10Texture, Level20Texture, Level30Texture;

    void UpdateShipFrame();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateShipFrame(); }
};

/// The game's version.
class UIUpdateVersionText : public Component {
    REFLECTED(UIUpdateVersionText);

public:
    /// The label on this object when empty.
    Ref<Label> VersionText;

protected:
    void OnEnable() override;
};

} // namespace skerrow
