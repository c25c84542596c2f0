#pragma once

#include "engine/input/Key.h"

#include <map>
#include <string>
#include <vector>

namespace skerrow {

class DataNode;

/// The keys of one action. A button has positive keys only.
struct Binding {
    std::vector<Key> Negative;
    std::vector<Key> Positive;

    bool operator==(const Binding&) const = default;
};

/// The named buttons and axes of content/settings/bindings.yaml.
class Bindings {
public:
    explicit Bindings(const DataNode& file);

    /// Those of the file, or the shipped ones after one warning when the file is damaged.
    static const Bindings& Current();
    /// The text of the file as it was shipped with this build.
    static const std::string_view Shipped;

    bool operator==(const Bindings&) const = default;

    /// Throws for an action that is not bound.
    const Binding& Of(std::string_view action) const;
    std::vector<std::string_view> Names() const;

private:
    void Add(const DataNode& name, Binding binding);

    std::map<std::string, Binding, std::less<>> Actions;
};

/// A field that names an action, checked when it is loaded.
struct ActionName {
    std::string Text;
};

void ReadValue(const DataNode& node, ActionName& value);

} // namespace skerrow
