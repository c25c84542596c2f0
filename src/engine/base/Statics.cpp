#include "engine/base/Statics.h"

#include <deque>

namespace skerrow {
namespace {

// A deque, since a hook may touch a function's static that registers another.
std::deque<std::function<void()>>& Hooks() {
    static std::deque<std::function<void()>> hooks;
    return hooks;
}

} // namespace

ResetHook::ResetHook(std::function<void()> reset) {
    Hooks().push_back(std::move(reset));
}

void ResetStatics() {
    for (size_t i = 0; i < Hooks().size(); ++i)
        Hooks()[i]();
}

} // namespace skerrow
