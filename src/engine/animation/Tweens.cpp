/*
 * Applies eased progress to one property of a scene object or widget, or shakes the object.
 * Starting a value tween reuses or adds the component, records the present value as From and sets
 * To; from then on Show blends the two and passes the result to Set. The shake has no target
 * value: it adds an offset to the local position and takes it off again.
 */
#include "engine/animation/Tweens.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Statics.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"

namespace skerrow {

REFLECT(PositionTween, Tween, FIELDS(From, To, InWorld));
REFLECT(RotationTween, Tween, FIELDS(From, To, TakesShortestWay));
REFLECT(ScaleTween, Tween, FIELDS(From, To));
REFLECT(AlphaTween, Tween, FIELDS(From, To));
REFLECT(WidthTween, Tween, FIELDS(From, To));
REFLECT(FillTween, Tween, FIELDS(From, To));
REFLECT(ShakeTween, Tween, FIELDS(Strength, Vibrato, Randomness, FadesOut));

namespace {

RandomStream Jitter = Resettable(Jitter, RandomStream());

template <class Kind>
Kind& WidgetOf(const Component& tween) {
    Kind* found = tween.Self().GetInChildren<Kind>(Inactive::Include);
    return found ? *found : tween.Self().Require<Kind>();
}

} // namespace

PositionTween& PositionTween::StartInWorld(SceneObject& object, float duration, Vec3 to) {
    // Start clears InWorld and reads From as a local position, so both have to be set after it.
    PositionTween& tween = Start(object, duration, to);
    tween.InWorld = true;
    tween.From = object.Position();
    return tween;
}

Vec3 PositionTween::Current() const {
    return InWorld ? Self().Position() : Self().LocalPosition();
}

void PositionTween::Set(Vec3 position) {
    if (InWorld)
        Self().SetPosition(position);
    else
        Self().SetLocalPosition(position);
}

void RotationTween::Show(float amount) {
    if (TakesShortestWay)
        Self().SetLocalRotation(glm::slerp(FromEuler(From), FromEuler(To), amount));
    else
        ValueTween::Show(amount);
}

float AlphaTween::Current() const {
    return WidgetOf<Widget>(*this).Alpha;
}

void AlphaTween::Set(float alpha) {
    WidgetOf<Widget>(*this).Alpha = Clamp01(alpha);
}

float WidthTween::Current() const {
    return WidgetOf<Widget>(*this).Size.x;
}

void WidthTween::Set(float width) {
    // An overshooting ease can carry the blend below zero, which is no width.
    WidgetOf<Widget>(*this).Size.x = std::max(width, 0.f);
}

float FillTween::Current() const {
    return WidgetOf<ImageWidget>(*this).Fill;
}

void FillTween::Set(float fill) {
    WidgetOf<ImageWidget>(*this).Fill = Clamp01(fill);
}

ShakeTween& ShakeTween::Start(SceneObject& object, float duration, Vec3 strength) {
    ShakeTween& tween = Afresh<ShakeTween>(object, duration);
    tween.Strength = strength;
    tween.Jolts.clear();
    return tween;
}

void ShakeTween::Show(float amount) {
    const int moves = std::max(RoundToInt(Vibrato * Duration), 2);
    // The path is kept from frame to frame and made again only when its length changes or Start
    // has cleared it. Two moves are the least that leave room for a jolt between the resting ends.
    if (CountOf(Jolts) != moves + 1) {
        // The first and last points stay zero, so the shake begins and ends at rest. Vibrato 10
        // over 0.5 seconds gives 5 moves and 6 points, of which 1 to 4 are jolts.
        Jolts.assign(moves + 1, Vec3(0));
        Vec3 direction = Jitter.OnSphere();
        for (int i = 1; i < moves; ++i)
            Jolts[i] = direction = AngleAxis(Jitter.Float(-Randomness, Randomness), Jitter.OnSphere()) * -direction;
    }
    const float progress = Clamp01(amount);
    const float place = progress * static_cast<float>(moves);
    // At progress 1 with 5 moves, place is 5; holding move at 4 keeps move + 1 inside the list and
    // lets the blend reach the last point.
    const int move = std::min(FloorToInt(place), moves - 1);
    const Vec3 jolt = Lerp(Jolts[move], Jolts[move + 1], Eased(Easing::InOut, place - static_cast<float>(move)));
    SetOffset(jolt * Strength * (FadesOut ? 1 - progress : 1));
}

void ShakeTween::SetOffset(Vec3 offset) {
    // Taking off the old offset before adding the new one keeps whatever else has moved the object
    // since. At x 5.2 with an old offset of 0.2, a new one of -0.1 gives 4.9.
    Self().SetLocalPosition(Self().LocalPosition() - std::exchange(Offset, offset) + offset);
}

} // namespace skerrow
