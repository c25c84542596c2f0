#pragma once

#include "devtools/playtest/script/Script.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <span>

namespace skerrow {
class Label;
class PlayerProfile;
class Ship;
} // namespace skerrow

// How scripts name objects and the profile in play; docs/playtest.md gives the forms.
namespace skerrow::playtest {

/// The profile in play; throws Missing when none is loaded.
PlayerProfile& LoadedProfile();
/// The captain's ship, afloat or not; throws Failure when there is none.
Ship& PlayerShip();

/// The active objects that the word names, in scene order.
std::vector<SceneObject*> FindThings(const Word& thing);
/// The first of them; throws Missing when there is none.
SceneObject& FindThing(const Word& thing);
/// Of the objects (those for which `wanted` holds, when it is given), the one nearest the place on the flat; null when
/// there is none.
SceneObject* NearestOf(const std::vector<SceneObject*>& things, Vec3 place,
                       const std::function<bool(const SceneObject&)>& wanted = {});

/// The objects of the labels on show whose text is this, or contains it.
enum class Match { Whole, Part };
std::vector<SceneObject*> FindLabels(std::string_view text, Match match);
/// The same among labels gathered already, for a caller that looks for several texts on one screen.
std::vector<SceneObject*> FindLabels(std::string_view text, Match match, std::span<const Ref<Label>> among);

/// The middle of the thing on screen, covered or not.
Vec2 ScreenPlace(const SceneObject& object);
/// Where its widget's rectangle lies on the screen, in pixels, or a label's lines of text, or else the box round the
/// meshes of the model under it as drawn; throws Missing for an object with none of them, or off every screen.
Rect ScreenArea(SceneObject& object);
/// The same for the first of the things that a click would get through to; throws Missing, saying why, when none.
Vec2 ClickablePlace(const Word& thing);
Vec2 ClickablePlace(std::span<SceneObject* const> things);

/// Of the objects with that component for which `wanted` holds, the one nearest the place on the flat, within the
/// reach; none when none is.
template <class T, class Wanted>
Ref<T> NearestTo(Vec3 place, float reach, Wanted wanted) {
    Ref<T> nearest;
    float best = reach;
    for (const Ref<T>& found : Scene::FindAll<T>()) {
        const Vec3 offset = found->Self().Position() - place;
        if (const float distance = std::hypot(offset.x, offset.z); wanted(*found) && distance < best) {
            best = distance;
            nearest = found;
        }
    }
    return nearest;
}

/// The component and the member of "Class.Member" on the object.
std::pair<Component&, std::string> FindMember(SceneObject& object, std::string_view name);

} // namespace skerrow::playtest
