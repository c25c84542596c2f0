#pragma once

#include <memory>
#include <vector>

namespace skerrow {

/// A new object of each kind, in the order given.
template <class Base, class... Kinds>
std::vector<std::unique_ptr<Base>> OneOfEach() {
    std::vector<std::unique_ptr<Base>> all;
    (all.push_back(std::make_unique<Kinds>()), ...);
    return all;
}

} // namespace skerrow
