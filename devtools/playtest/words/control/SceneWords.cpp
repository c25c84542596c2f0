/*
 * Lets a script look into the scene and alter it: finding objects, reading their labels,
 * materials, places and reflected fields, and spawning copies, writing fields or calling
 * operations. A THING operand is resolved to live objects when the word runs, so nothing found is
 * kept between words. Fields and operations are reached through a component's reflected members,
 * named as Class.Member. Probes return a Reading, while commands change the scene or print it.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/assets/ReadScope.h"
#include "engine/assets/Resources.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow::playtest {
namespace {

// The component is a reference into the live scene, so callers use it at once, without running a
// frame that might destroy it.
std::pair<Component&, std::string> ReadMember(Arguments& arguments) {
    SceneObject& object = FindThing(arguments.Next());
    return FindMember(object, arguments.Text());
}

// Turns a lookup that found nothing into a Failure naming the class and path, so callers may use
// the access unchecked.
FieldAccess RequireField(Component& component, std::string_view path) {
    const FieldAccess field = FindField(component, path);
    if (!field)
        throw Failure(fmt::format("{} has no field '{}'", component.ClassName(), path));
    return field;
}

// Tries the listed types in turn and returns the first that the field can be read as. For an `int`
// field in the list bool, int, ..., the bool attempt yields null and the second call returns the
// value.
template <class First, class... Others>
Reading ReadAs(const FieldAccess& field) {
    if (const First* value = field.As<First>())
        return *value;
    // Ends the recursion at compile time; a field that fits none of the types, such as a vector,
    // reaches the throw.
    if constexpr (sizeof...(Others) > 0)
        return ReadAs<Others...>(field);
    else
        throw Failure("only flags, numbers and texts can be read; write a probe for anything else");
}

void PrintTree(const SceneObject& object, int depth) {
    // An inactive object hides its whole branch, since the children are visited only further down.
    if (!object.IsActiveInScene())
        return;
    std::string line = std::string(2 * depth, ' ') + object.Name + ':';
    for (const Component* component : object.Components())
        line += fmt::format(" {}", component->ClassName());
    const auto* label = object.Get<Label>();
    // At depth 1, an object Title with one Label component reading Shop prints as two spaces and
    // then: Title: Label "Shop".
    fmt::print("{}{}\n", line, label ? fmt::format(" \"{}\"", label->Text) : "");
    for (const SceneObject* child : object.Children())
        PrintTree(*child, depth + 1);
}

void Spawn(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Text();
    // The ending alone decides: `crate.yaml` is read from the script's folder, while `crate` must
    // be a loaded resource.
    if (!name.ends_with(".yaml")) {
        SpawnCopy(Resources::Require<SceneObject>(name));
    } else if (const auto text = Files::Read(play.Settings.ScriptFolder / name)) {
        SpawnCopy(Resources::BuildTemplate(DataNode::Parse(*text, name)));
    } else {
        throw Failure(fmt::format("cannot read {}", name));
    }
    // Gives the copy a frame in the scene before the next word looks for it.
    play.Frame();
}

const Probe scene("scene", "The scene's name.", [](Arguments&) { return Scene::Name(); });

const Probe exists("exists THING", "Whether it is active.",
                   [](Arguments& arguments) { return !FindThings(arguments.Next()).empty(); });

const Probe count("count THING", "How many are active.",
                  [](Arguments& arguments) { return FindThings(arguments.Next()).size(); });

const Probe clickable("clickable THING", "Whether a click would reach it.", [](Arguments& arguments) {
    // Being out of reach is an answer here, not an error, so Missing becomes false; other
    // exceptions still pass through.
    try {
        ClickablePlace(arguments.Next());
        return true;
    } catch (const Missing&) {
        return false;
    }
});

const Probe focused("focused THING", "Whether Submit would click it.", [](Arguments& arguments) {
    const SceneObject& thing = FindThing(arguments.Next());
    // Asks whether the thing lies within the focused object, so naming the label inside a focused
    // button counts too. With nothing focused the answer is false.
    return UiInput::Focused() && thing.IsWithin(*UiInput::Focused());
});

const Probe shows("shows \"TEXT\"", "Whether a label on show contains the text.",
                  [](Arguments& arguments) { return !FindLabels(arguments.Text(), Match::Part).empty(); });

const Probe text("text THING", "The text of its first label.", [](Arguments& arguments) {
    const SceneObject& thing = FindThing(arguments.Next());
    // Searches below the thing as well, so naming a button finds the caption inside it.
    if (const auto* label = thing.GetInChildren<Label>())
        return label->Text;
    throw Missing(fmt::format("{} has no label", thing.Path()));
});

const Probe field("field THING Class.Field", "A reflected flag, number or text.", [](Arguments& arguments) {
    // The component is bound by reference through the pair, so the live field is read, not a copy
    // of the component.
    const auto [component, path] = ReadMember(arguments);
    return ReadAs<bool, int, unsigned, int64_t, float, double, std::string>(RequireField(component, path));
});

const Probe material("material THING", "The name of the material that it is drawn with, or none.",
                     [](Arguments& arguments) -> Reading {
                         const auto* drawn = FindThing(arguments.Next()).Get<Drawable>();
                         // A thing without a Drawable and a Drawable without a material both read
                         // as none.
                         return drawn && drawn->Material ? drawn->Material->AssetName() : std::string("none");
                     });

const Probe textureOffset("texture-offset THING x|y", "How far the picture of its material is shifted.",
                          [](Arguments& arguments) {
                              const auto* drawn = FindThing(arguments.Next()).Get<Drawable>();
                              // Without a material the shift reads as 0 on both axes, so a 0 does
                              // not prove that there is a material.
                              const Vec2 offset = drawn && drawn->Material ? drawn->Material->TextureOffset : Vec2(0);
                              if (arguments.Take("x"))
                                  return offset.x;
                              arguments.Expect("y");
                              return offset.y;
                          });

const Probe position("position THING x|y|z", "Its place in the world.", [](Arguments& arguments) {
    const Vec3 place = FindThing(arguments.Next()).Position();
    return arguments.Axis(place);
});

const Probe gap("gap THING THING",
                "The pixels of screen between their two widgets' rectangles (a label's text, a model's meshes as "
                "drawn), across or up, whichever is wider; below 0 where they overlap.",
                [](Arguments& arguments) {
                    const Rect one = ScreenArea(FindThing(arguments.Next()));
                    const Rect other = ScreenArea(FindThing(arguments.Next()));
                    // On each axis one difference is the distance between the rectangles and the
                    // other is negative. With one at x 0 to 100, y 0 to 50 and the other at x 130
                    // to 200, y 20 to 60, this gives (30, -30), and the gap is 30. Were the other
                    // to start at x 90, the result would be -10.
                    const Vec2 apart = glm::max(one.Min - other.Max, other.Min - one.Max);
                    return std::max(apart.x, apart.y);
                });

const Command spawn("spawn TEMPLATE", "Copies a resource, or a .yaml file beside the script, into the scene.", Spawn);

const Command set("set THING Class.Field VALUE", "Writes a field, as content would.",
                  [](Playthrough&, Arguments& arguments) {
                      const auto [component, path] = ReadMember(arguments);
                      // Checked before VALUE is parsed, so a misspelt field fails without writing
                      // anything.
                      const FieldAccess access = RequireField(component, path);
                      // The field's own reader writes the parsed value straight to its address, so
                      // `set` does not go through the list of types that `field` can read.
                      access.Value->Read(access.Address, DataNode::Parse(arguments.Text(), "script"),
                                         {component.Self(), component.Self()});
                  });

const Command call("call THING Class.Operation [VALUE]", "Calls an operation.", [](Playthrough&, Arguments& arguments) {
    const auto [component, name] = ReadMember(arguments);
    const OperationInfo* operation = component.RuntimeType().FindOperation(name);
    if (!operation)
        throw Failure(fmt::format("{} has no operation '{}'", component.ClassName(), name));
    // Without VALUE the operation receives a default Argument; otherwise the text is parsed as
    // data, as for `set`.
    operation->Call(component, arguments.AtEnd() ? Argument() : DataNode::Parse(arguments.Text(), "script"));
});

const Command tree("tree [THING]", "Lists the active objects.", [](Playthrough&, Arguments& arguments) {
    // A named thing is printed as a root of its own, without indent; a bare `tree` walks the
    // scene's roots.
    if (!arguments.AtEnd())
        return PrintTree(FindThing(arguments.Next()), 0);
    for (const SceneObject* root : Scene::Roots())
        PrintTree(*root, 0);
});

} // namespace
} // namespace skerrow::playtest
