#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

/// A mistake in content. Its text is "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value of a YAML file, which knows where it was written. Every accessor throws ContentError when the value is
/// not of the kind asked for. Copies are cheap and share the tree.
class DataNode {
public:
    struct Entry;

    /// An empty value.
    DataNode();

    static DataNode Parse(std::string_view yaml, std::string_view fileName);
    /// Reads a file by its path inside the content folder, such as "models/sloop.yaml".
    static DataNode Load(std::string_view contentPath);

    /// Nothing was written, or `null` or `~`. An empty value also reads as an empty list or map.
    bool IsEmpty() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    std::span<const DataNode> Items() const;
    /// In written order.
    std::span<const Entry> Entries() const;

    /// Null when the map lacks the key.
    const DataNode* Find(std::string_view key) const;
    const DataNode& Require(std::string_view key) const;
    /// Fails on any other key, suggesting the nearest.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Any type with a ReadValue overload.
    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    template <class T>
    T ValueOr(std::string_view key, T fallback) const {
        const DataNode* node = Find(key);
        return node ? node->As<T>() : fallback;
    }

    /// A scalar that reports its mistakes at this node's place.
    DataNode WithText(std::string_view text) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "unknown <kind> '<name>' (did you mean ...?)".
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name,
                                  std::span<const std::string_view> known) const;

private:
    struct Value;
    class Parser;

    explicit DataNode(std::shared_ptr<const Value> value) : Data(std::move(value)) {}

    std::shared_ptr<const Value> Data;
};

struct DataNode::Entry {
    DataNode Key;
    DataNode Value;
};

// How plain values are written in content. Overload ReadValue beside a type of your own to make it a possible field.
void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, unsigned& value);
void ReadValue(const DataNode& node, int64_t& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, std::string& value);
/// Vectors are lists, or one number for all axes.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
/// Euler angles.
void ReadValue(const DataNode& node, Quat& value);
/// "#RRGGBB" (in quotes), a colour name, or [r, g, b] with an optional alpha.
void ReadValue(const DataNode& node, Color& value);
/// [left, bottom, right, top].
void ReadValue(const DataNode& node, Rect& value);
/// A constant; [[time, value], ...] joined by straight lines; {smooth: [[time, value], ...]}; or keys with their
/// tangents, [[time, value, in, out], ...].
void ReadValue(const DataNode& node, Curve& value);
/// One colour, a list of evenly spaced colours, or [[time, colour], ...].
void ReadValue(const DataNode& node, Gradient& value);
/// Keeps the value unread, for a class that has a small language of its own.
void ReadValue(const DataNode& node, DataNode& value);

int ReadEnumValue(const DataNode& node, const EnumTable& table);

template <NamedEnum E>
void ReadValue(const DataNode& node, E& value) {
    value = static_cast<E>(ReadEnumValue(node, TableOf(value)));
}

} // namespace skerrow
