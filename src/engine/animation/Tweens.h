#pragma once

#include "engine/animation/Tween.h"

#include <vector>

namespace skerrow {

/// A tween of one value of its object.
template <class Kind, class Value>
class ValueTween : public Tween {
public:
    Value From{0};
    Value To{0};

    /// Runs the object's tween of this kind, added if need be, from the present value. Whatever that tween
    /// was doing is dropped, with its callbacks: `ScaleTween::Start(icon, 0.5f, Vec3(2)).Then({this, &Hud::Shown})`.
    static Kind& Start(SceneObject& object, float duration, Value to) {
        Kind& tween = Afresh<Kind>(object, duration);
        tween.Aim(to);
        return tween;
    }

    virtual Value Current() const = 0;

protected:
    virtual void Set(Value value) = 0;
    void Show(float amount) override { Set(amount == 1 ? To : LerpUnclamped(From, To, amount)); }

private:
    void Aim(Value to) {
        PrepareToStart();
        From = Current();
        To = to;
    }
    virtual void PrepareToStart() {}
};

class PositionTween : public ValueTween<PositionTween, Vec3> {
    REFLECTED(PositionTween);

public:
    /// Otherwise the position is local, as it is with `Start`.
    bool InWorld = false;

    static PositionTween& StartInWorld(SceneObject& object, float duration, Vec3 to);
    Vec3 Current() const override;

protected:
    void Set(Vec3 position) override;

private:
    void PrepareToStart() override { InWorld = false; }
};

/// Of the local Euler angles.
class RotationTween : public ValueTween<RotationTween, Vec3> {
    REFLECTED(RotationTween);

public:
    /// Turns the shortest way, as it does with `Start`. Otherwise each angle runs by itself, so 0 to 360 is a full
    /// turn.
    bool TakesShortestWay = false;

    Vec3 Current() const override { return Self().LocalEuler(); }

protected:
    void Set(Vec3 angles) override { Self().SetLocalEuler(angles); }
    void Show(float amount) override;

private:
    void PrepareToStart() override { TakesShortestWay = true; }
};

class ScaleTween : public ValueTween<ScaleTween, Vec3> {
    REFLECTED(ScaleTween);

public:
    ScaleTween() { From = To = Vec3(1); }

    Vec3 Current() const override { return Self().LocalScale(); }

protected:
    void Set(Vec3 scale) override { Self().SetLocalScale(scale); }
};

/// Of the widget on its object, or else the first below it. So are the width and fill tweens.
class AlphaTween : public ValueTween<AlphaTween, float> {
    REFLECTED(AlphaTween);

public:
    AlphaTween() { To = 1; }

    float Current() const override;

protected:
    void Set(float alpha) override;
};

class WidthTween : public ValueTween<WidthTween, float> {
    REFLECTED(WidthTween);

public:
    float Current() const override;

protected:
    void Set(float width) override;
};

class FillTween : public ValueTween<FillTween, float> {
    REFLECTED(FillTween);

public:
    FillTween() { To = 1; }

    float Current() const override;

protected:
    void Set(float fill) override;
};

/// Jolts its object about its local position, and leaves it where it would have been.
class ShakeTween : public Tween {
    REFLECTED(ShakeTween);

public:
    /// The furthest it goes along each axis.
    Vec3 Strength{0.1f};
    /// Jolts a second.
    float Vibrato = 10;
    /// By how many degrees a jolt may stray from the opposite of the last.
    float Randomness = 90;
    bool FadesOut = true;

    static ShakeTween& Start(SceneObject& object, float duration, Vec3 strength);

protected:
    void Show(float amount) override;
    void OnDisable() override { SetOffset(Vec3(0)); }

private:
    void SetOffset(Vec3 offset);

    std::vector<Vec3> Jolts;
    Vec3 Offset{0};
};

} // namespace skerrow
