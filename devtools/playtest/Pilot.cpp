#include "Pilot.h"

#include "Playthrough.h"

namespace skerrow::playtest {

bool Pilot::TakeTurn() {
    // PENDING: get through the menus, sail, fight, collect, open and close screens, die and retry; count kills and
    // deaths.
    Play.Frame();
    return false;
}

} // namespace skerrow::playtest
