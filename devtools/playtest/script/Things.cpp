/*
 * Finds scene objects by the names a script uses and works out where they lie on screen and
 * whether a click would reach them. A path goes step by step through FollowStep and
 * CollectMatches; quoted words also match labels by their text. ScreenPlace picks the point to
 * click, WhatStopsAClick tests that same point, and ClickablePlace joins the two over a list of
 * candidates. Most lookups throw Missing for something that is not there now, which callers may
 * catch and try again, and Failure for a request that is wrong in itself.
 */
#include "devtools/playtest/script/Things.h"

#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Lists.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

Component* ComponentNamed(const SceneObject& object, std::string_view className) {
    const TypeInfo* type = TypeInfo::Named(className);
    // An unknown class is a mistake in the script and throws; a known class that the object lacks
    // gives null.
    if (!type)
        throw Failure(fmt::format("there is no class '{}'", className));
    const auto components = object.Components();
    const auto* found = FindIf(components, [&](const Component* component) { return component->IsA(*type); });
    return found ? *found : nullptr;
}

/// Whether the object has a component of that class. A ship counts only if she is the captain's: the hull she has just
/// left lies a while longer in the scene, disabled and out of sight, ahead of the new one.
bool HasComponentNamed(const SceneObject& object, std::string_view className) {
    const Component* component = ComponentNamed(object, className);
    if (!component || !component->IsA(Ship::StaticType()))
        return component != nullptr;
    const Ref<Ship> captains = GameManager::GetPlayer();
    // With no captain's ship to compare with, any ship counts.
    return !captains || &captains->Self() == &object;
}

// Walks depth first, so a parent comes before its children. An inactive or doomed object hides its
// whole subtree. The name "*" takes only the objects given, without going deeper, and the Contains
// test stops an object being listed twice when one starting point lies under another.
void CollectMatches(std::span<SceneObject* const> among, std::string_view name, std::vector<SceneObject*>& found) {
    for (SceneObject* object : among) {
        if (!object->IsActiveInScene() || object->IsDoomed())
            continue;
        const bool matches = name == "*" || object->Name == name ||
                             (name.starts_with('@') && HasComponentNamed(*object, name.substr(1)));
        if (matches && !Contains(found, object))
            found.push_back(object);
        if (name != "*")
            CollectMatches(object->Children(), name, found);
    }
}

/// One step of a path, such as "Card[1]". Without any `from`, it searches the whole scene.
std::vector<SceneObject*> FollowStep(const std::vector<SceneObject*>& from, std::string_view step) {
    std::optional<int> index;
    // "Card[1]" becomes the name "Card" and index 1, the second match. If the brackets hold no
    // number, they stay part of the name.
    if (const size_t bracket = step.rfind('['); bracket != step.npos && step.ends_with(']')) {
        index = ParseInt(Trim(step.substr(bracket), "[]"));
        step = index ? step.substr(0, bracket) : step;
    }
    std::vector<SceneObject*> found;
    if (from.empty())
        CollectMatches(Scene::Roots(), step, found);
    for (const SceneObject* object : from)
        CollectMatches(object->Children(), step, found);
    if (!index)
        return found;
    // The index counts over the matches from all starting points together, not within each parent.
    // One out of range finds nothing.
    return *index >= 0 && *index < CountOf(found) ? std::vector{found[*index]} : std::vector<SceneObject*>{};
}

/// Empty when a click in the middle of the object would reach it, or the control that it is a part of.
std::string WhatStopsAClick(const SceneObject& object) {
    if (UiInput::IgnoreAll)
        return "the interface ignores all input";
    const HitBox* hit = HitBox::At(ScreenPlace(object));
    if (!hit)
        return fmt::format("nothing catches a click on {}", object.Path());
    // A window without a hit box of its own may be clicked through a control inside it; otherwise
    // the box that was hit must be the one found from the object upwards.
    const bool wrapsIt = !object.Get<HitBox>() && hit->Self().IsWithin(object);
    if (!wrapsIt && hit != object.GetInParents<HitBox>())
        return fmt::format("a click on {} lands on {}", object.Path(), hit->Self().Path());
    return {};
}

} // namespace

std::vector<SceneObject*> FindThings(const Word& thing) {
    std::vector<SceneObject*> found;
    for (std::string_view step : Split(thing.Text, '/')) {
        found = FollowStep(found, step);
        // Must stop here: FollowStep takes an empty list as the whole scene, so the next step of a
        // broken path would match anywhere.
        if (found.empty())
            break;
    }
    // Matches by name come first, so FindThing prefers them to labels with that text.
    if (thing.Quoted)
        std::ranges::copy_if(FindLabels(thing.Text, Match::Whole), std::back_inserter(found),
                             [&](SceneObject* label) { return !Contains(found, label); });
    return found;
}

SceneObject& FindThing(const Word& thing) {
    const std::vector<SceneObject*> found = FindThings(thing);
    if (found.empty())
        throw Missing(fmt::format("there is no active '{}'", thing.Text));
    return *found.front();
}

// Distance is measured over x and z only: an offset of (3, 50, 4) counts as 5. On a tie the
// earlier thing stays, an empty `wanted` accepts everything, and the result is null when nothing
// qualifies.
SceneObject* NearestOf(const std::vector<SceneObject*>& things, Vec3 place,
                       const std::function<bool(const SceneObject&)>& wanted) {
    SceneObject* nearest = nullptr;
    float best = 0;
    for (SceneObject* thing : things) {
        if (wanted && !wanted(*thing))
            continue;
        const Vec3 offset = thing->Position() - place;
        if (const float distance = std::hypot(offset.x, offset.z); !nearest || distance < best) {
            best = distance;
            nearest = thing;
        }
    }
    return nearest;
}

std::vector<SceneObject*> FindLabels(std::string_view text, Match match) {
    return FindLabels(text, match, Scene::FindAll<Label>());
}

std::vector<SceneObject*> FindLabels(std::string_view text, Match match, std::span<const Ref<Label>> among) {
    std::vector<SceneObject*> found;
    for (const Label* label : among) {
        const bool matches = match == Match::Whole ? label->Text == text : ContainsText(label->Text, text);
        // A label faded out entirely, by itself or through its parents, does not count as found.
        if (matches && label->IsLive() && label->InheritedAlpha() > 0)
            found.push_back(&label->Self());
    }
    return found;
}

// Prefers the centre of the hit box, then that of the widget's rectangle, and falls back on the
// object's position.
Vec2 ScreenPlace(const SceneObject& object) {
    Vec3 middle = object.Position();
    if (const auto* box = object.Get<HitBox>())
        middle = box->WorldCentre();
    else if (const auto* widget = object.Get<Widget>())
        middle = object.ToWorld({widget->LocalRect().Centre(), 0});
    if (const auto place = ScreenPointOf(object, middle))
        return *place;
    throw Missing(fmt::format("{} is not part of a screen", object.Path()));
}

namespace {

/// The box round every corner of a model's active meshes as its camera draws them; nothing with no mesh under it.
std::optional<Rect> DrawnModelArea(const SceneObject& object) {
    std::optional<Rect> area;
    ForEachDrawnVertex(object, [&](const MeshRenderer& renderer, Vec3 point) {
        const auto place = ScreenPointOf(renderer.Self(), point);
        // A single vertex without a place on screen fails the whole model, rather than giving a
        // box round part of it.
        if (!place)
            throw Missing(fmt::format("{} is not part of a screen", object.Path()));
        Enclose(area, *place);
    });
    return area;
}

} // namespace

Rect ScreenArea(SceneObject& object) {
    // A label counts by its lines of text, whatever the size of its box.
    Rect local;
    if (auto* label = object.Get<Label>())
        local = label->TextBounds();
    else if (const auto* widget = object.Get<Widget>())
        local = widget->LocalRect();
    else if (const std::optional<Rect> drawn = DrawnModelArea(object))
        return *drawn;
    else
        throw Missing(fmt::format("{} is no widget and holds no model", object.Path()));
    std::optional<Rect> area;
    // All four corners are needed because the object may be turned. A square from (-1, -1) to (1,
    // 1) turned by 45 degrees puts Min and Max at x = 0, and only the other two corners give the
    // box its width.
    for (const Vec2 corner : {local.Min, local.Max, Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y)}) {
        const auto place = ScreenPointOf(object, object.ToWorld(Vec3(corner, 0)));
        if (!place)
            throw Missing(fmt::format("{} is not part of a screen", object.Path()));
        Enclose(area, *place);
    }
    return *area;
}

Vec2 ClickablePlace(const Word& thing) {
    // Called only for its error, which names the thing; an empty list would otherwise fail below
    // with a message that does not.
    FindThing(thing);
    return ClickablePlace(FindThings(thing));
}

Vec2 ClickablePlace(std::span<SceneObject* const> things) {
    if (things.empty())
        throw Missing("there is nothing to click");
    // Takes the first candidate that a click reaches, not simply the first found. The
    // ScreenPointOf test comes first because ScreenPlace throws for an object off any screen,
    // which would end the search before later candidates.
    for (const SceneObject* object : things)
        if (ScreenPointOf(*object, object->Position()) && WhatStopsAClick(*object).empty())
            return ScreenPlace(*object);
    // With none reachable, the first candidate's obstacle is the one reported.
    throw Missing(WhatStopsAClick(*things.front()));
}

std::pair<Component&, std::string> FindMember(SceneObject& object, std::string_view name) {
    // Splits at the first dot, so "A.B.C" gives class A and member "B.C".
    const size_t dot = name.find('.');
    if (dot == name.npos)
        throw Failure(fmt::format("'{}' is not of the form Class.Member", name));
    Component* component = ComponentNamed(object, name.substr(0, dot));
    if (!component)
        throw Missing(fmt::format("{} has no {}", object.Path(), name.substr(0, dot)));
    return {*component, std::string(name.substr(dot + 1))};
}

PlayerProfile& LoadedProfile() {
    if (!PlayerProfile::LoadedProfile)
        throw Missing("no profile is loaded");
    return *PlayerProfile::LoadedProfile;
}

// Throws Failure where LoadedProfile throws Missing, so a handler for Missing alone, such as the
// one in HoldsNow, lets it through.
Ship& PlayerShip() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        throw Failure("there is no ship");
    return *ship;
}

} // namespace skerrow::playtest
