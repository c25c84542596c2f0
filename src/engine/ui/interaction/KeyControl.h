#pragma once

namespace skerrow {

/// Turns this frame's keys and gamepad buttons into shortcuts, moves of the focus and clicks on it.
void DeliverKeys();

} // namespace skerrow
