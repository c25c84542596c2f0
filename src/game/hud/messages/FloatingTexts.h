#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Label;

/// Short texts that rise from this object and fade, the older ones stacked above the newer. They age in real time.
class FloatingTexts : public Component {
    REFLECTED(FloatingTexts);

public:
    /// The template of every text.
    Ref<Label> SpawnText;
    int fontSize = 20;
    Color effectColor = Color::White;
    /// From the player's ship, in the world.
    Vec3 Offset{0};
    /// Once more than MaxToShow texts show, new ones replace the newest, until all are gone.
    bool ShouldAdd = false;
    int MaxToShow = 3;
    /// The age at which a replaced text starts.
    float OffsetAmount = 0.25f;
    float StayDuration = 0;
    // Against a text's age.
    Curve OffsetCurveIntro = Curve::Smooth({{0, 0}, {3, 40}});
    Curve alphaCurve = Curve::Smooth({{1, 1}, {3, 0}});
    Curve ScaleCurveIntro = Curve::Smooth({{0, 0}, {0.25f, 1}});

    void Add(const std::string& text);
    /// The game has one language, in which a key is its own text.
    void AddLocalized(const std::string& key) { Add(key); }

protected:
    FloatingTexts() = default;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// The point of the world to hang over, given the ship's aim point; nothing to stay put.
    virtual std::optional<Vec3> PointOver(Vec3 ship) const = 0;
    /// Moves a label to its height in the stack, and gives the room that it takes.
    virtual float Stack(Label& label, float height) const = 0;

private:
    struct Entry {
        double time = 0;
        float stay = 0;
        float offset = 0;
        Ref<Label> label;

        double movementStart() const { return time + stay; }
    };

    Entry& Create();
    void FollowShip();
    void Age();

    /// Oldest first.
    std::vector<Entry> mList;
    std::vector<Ref<Label>> mUnused;
    bool WillAdd = false;
};

} // namespace skerrow
