#pragma once

namespace skerrow::DevelopmentRun {

/// In a development run, sets up the console, which outlasts every scene. In a normal run it does nothing, so that no
/// developer's tool is made and no key of theirs is read.
void Begin();

} // namespace skerrow::DevelopmentRun
