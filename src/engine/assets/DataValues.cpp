/*
 * Turns content nodes into typed values, with one overload for each type and a failure raised on
 * the node when its form does not fit. Simple types parse the node's text, while compound ones
 * read their parts through As: a rectangle goes through Vec4, a rotation through Vec3, and curves
 * and gradients through their items. Curves and gradients end with a check that their keys are in
 * order of time.
 */
#include "engine/assets/DataNode.h"

#include "engine/assets/NamedColors.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <limits>

namespace skerrow {
namespace {

template <class T>
T Expect(const DataNode& node, const std::optional<T>& parsed, std::string_view what) {
    // The dereference below relies on Fail not returning.
    if (!parsed)
        node.Fail(fmt::format("expected {}, not '{}'", what, node.Text()));
    return *parsed;
}

template <class Vector>
Vector ReadVector(const DataNode& node) {
    // A lone number stands for the whole vector and skips the count check, whereas a list must
    // hold exactly one number for each axis.
    if (node.IsScalar())
        return Vector(node.As<float>());
    if (std::ssize(node.Items()) != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = node.Items()[axis].As<float>();
    return vector;
}

std::vector<Vec2> ReadPoints(const DataNode& node) {
    std::vector<Vec2> points;
    for (const DataNode& item : node.Items()) {
        // A lone number also reads as a Vec2, so without this check a flat list such as [0, 1]
        // would pass as two points.
        if (!item.IsList())
            item.Fail("expected [time, value]");
        points.push_back(item.As<Vec2>());
    }
    return points;
}

Curve ReadKeysWithTangents(const DataNode& node) {
    Curve curve;
    for (const DataNode& item : node.Items()) {
        const auto key = item.As<Vec4>();
        curve.Keys.push_back({key.x, key.y, key.z, key.w});
    }
    return curve;
}

template <class Key>
void RequireInOrder(const DataNode& node, const std::vector<Key>& keys) {
    // Equal times pass, which allows a jump: 0, 0.5, 0.5 is accepted and 0, 0.5, 0.4 is not.
    if (!std::ranges::is_sorted(keys, {}, &Key::Time))
        node.Fail("the keys are not in order of time");
}

} // namespace

void ReadValue(const DataNode& node, bool& value) {
    value = Expect(node, ParseBool(node.Text()), "true or false");
}
void ReadValue(const DataNode& node, int& value) {
    value = Expect(node, ParseInt(node.Text()), "a whole number");
}
void ReadValue(const DataNode& node, int64_t& value) {
    value = Expect(node, ParseInt64(node.Text()), "a whole number");
}
void ReadValue(const DataNode& node, double& value) {
    value = Expect(node, ParseDouble(node.Text()), "a number");
}
void ReadValue(const DataNode& node, std::string& value) {
    value = node.Text();
}
void ReadValue(const DataNode& node, Vec2& value) {
    value = ReadVector<Vec2>(node);
}
void ReadValue(const DataNode& node, Vec3& value) {
    value = ReadVector<Vec3>(node);
}
void ReadValue(const DataNode& node, Vec4& value) {
    value = ReadVector<Vec4>(node);
}
void ReadValue(const DataNode& node, DataNode& value) {
    value = node;
}

void ReadValue(const DataNode& node, unsigned& value) {
    // Reading through 64 bits lets -1 or a number too large for unsigned be rejected instead of
    // wrapping round.
    const auto wide = node.As<int64_t>();
    if (wide < 0 || wide > std::numeric_limits<unsigned>::max())
        node.Fail(fmt::format("{} is out of range", wide));
    value = static_cast<unsigned>(wide);
}

void ReadValue(const DataNode& node, float& value) {
    value = node.Text() == ".inf" ? INFINITY : Expect(node, ParseFloat(node.Text()), "a number");
}

void ReadValue(const DataNode& node, Quat& value) {
    // Vec3 would take a single number for all three angles, so the list form is insisted on here.
    if (!node.IsList())
        node.Fail("expected three angles");
    value = FromEuler(node.As<Vec3>());
}

void ReadValue(const DataNode& node, Color& value) {
    if (!node.IsList()) {
        value = Expect(node, ParseColor(node.Text()), "a colour");
        return;
    }
    // Three channels get 1 as the fourth: [1, 0.5, 0] becomes (1, 0.5, 0, 1). A list of any other
    // length but four fails in the Vec4 read.
    const Vec4 channels = node.Items().size() == 3 ? Vec4(node.As<Vec3>(), 1) : node.As<Vec4>();
    value = {channels.x, channels.y, channels.z, channels.w};
}

void ReadValue(const DataNode& node, Rect& value) {
    const auto edges = node.As<Vec4>();
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void ReadValue(const DataNode& node, Curve& value) {
    if (node.IsScalar()) {
        value = Curve::Constant(node.As<float>());
    } else if (node.IsMap()) {
        node.AllowOnly({"smooth"});
        value = Curve::Smooth(ReadPoints(node.Require("smooth")));
    } else {
        // The first item alone decides the form of the whole list. An empty list counts as linear,
        // with no points.
        const bool hasTangents = !node.Items().empty() && node.Items()[0].Items().size() == 4;
        value = hasTangents ? ReadKeysWithTangents(node) : Curve::Linear(ReadPoints(node));
    }
    RequireInOrder(node, value.Keys);
}

void ReadValue(const DataNode& node, Gradient& value) {
    // A single colour is treated as a list of one.
    const std::span<const DataNode> items = node.IsList() ? node.Items() : std::span(&node, 1);
    // Three items are spaced 0.5 apart, at 0, 0.5 and 1. Counting at least two items avoids a
    // division by zero for one item, which lands at 0.
    const float spacing = 1.f / static_cast<float>(std::max<size_t>(items.size(), 2) - 1);
    // The number of keys so far serves as the index of the current item, so the list has to start
    // empty.
    value.Keys.clear();
    for (const DataNode& item : items) {
        // A pair is [time, colour] and still takes up a place in the even spacing: the second of
        // three items may set 0.2, and the third stays at 1.
        if (item.IsList() && item.Items().size() == 2)
            value.Keys.push_back({item.Items()[0].As<float>(), item.Items()[1].As<Color>()});
        else
            value.Keys.push_back({spacing * static_cast<float>(value.Keys.size()), item.As<Color>()});
    }
    RequireInOrder(node, value.Keys);
}

int ReadEnumValue(const DataNode& node, const EnumTable& table) {
    const std::optional<int> value = table.ValueOf(node.Text());
    if (!value)
        node.FailUnknown(fmt::format("{} member", table.Name), node.Text(), table.Names);
    return *value;
}

} // namespace skerrow
