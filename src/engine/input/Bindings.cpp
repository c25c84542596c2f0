/*
 * Loads the table from action names to keys on first use and answers lookups from it. Buttons and
 * axes share one map, so a name may appear only once across both. The loaded table is kept until
 * the reset hook empties it, after which the next request loads it again and earlier references
 * and names no longer hold.
 */
#include "engine/input/Bindings.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"

namespace skerrow {
namespace {

std::optional<Bindings> loaded;
const ResetHook forgetBindings([] { loaded.reset(); });

std::vector<Key> ReadKeys(const DataNode& list) {
    std::vector<Key> keys;
    for (const DataNode& key : list.Items())
        keys.push_back(key.As<Key>());
    return keys;
}

} // namespace

Bindings::Bindings(const DataNode& file) {
    file.AllowOnly({"buttons", "axes"});
    for (const auto& [name, keys] : file.Require("buttons").Entries())
        Add(name, {.Positive = ReadKeys(keys)});
    for (const auto& [name, sides] : file.Require("axes").Entries()) {
        sides.AllowOnly({"negative", "positive"});
        Add(name, {ReadKeys(sides.Require("negative")), ReadKeys(sides.Require("positive"))});
    }
}

void Bindings::Add(const DataNode& name, Binding binding) {
    // emplace leaves an existing entry as it is and reports false, which is how a repeated name is
    // noticed.
    if (!Actions.emplace(name.Text(), std::move(binding)).second)
        name.Fail(fmt::format("'{}' is bound twice", name.Text()));
}

const Bindings& Bindings::Current() {
    if (loaded)
        return *loaded;
    try {
        // If loading or reading throws, the optional stays empty and the shipped text fills it.
        // Either way it is then set, so later calls neither retry nor warn again.
        loaded.emplace(DataNode::Load("settings/bindings.yaml"));
    } catch (const std::exception& failure) {
        Log::Warning("{}; the keys as shipped are used instead.", failure.what());
        loaded.emplace(DataNode::Parse(Shipped, "the shipped bindings"));
    }
    return *loaded;
}

const Binding& Bindings::Of(std::string_view action) const {
    const auto found = Actions.find(action);
    if (found == Actions.end())
        throw std::invalid_argument(fmt::format("unknown input action '{}'{}", action, SuggestName(action, Names())));
    return found->second;
}

std::vector<std::string_view> Bindings::Names() const {
    // The views point into the map's keys and come in sorted order.
    std::vector<std::string_view> names;
    for (const auto& [name, binding] : Actions)
        names.push_back(name);
    return names;
}

void ReadValue(const DataNode& node, ActionName& value) {
    // Checking a field loads the bindings if nothing has asked for them yet.
    const std::vector<std::string_view> known = Bindings::Current().Names();
    if (!Contains(known, node.Text()))
        node.FailUnknown("input action", node.Text(), known);
    value.Text = node.Text();
}

} // namespace skerrow
