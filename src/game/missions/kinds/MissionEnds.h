#pragma once

namespace skerrow {

class Mission;

/// Cancels, without pay, a mission that finds while it is given or restored that it cannot be played. It waits for
/// the giving to be over, so that the mission leaves the running list, its hut and the saved records as any cancelled
/// mission does.
void CancelOnceGiven(Mission& mission);

} // namespace skerrow
