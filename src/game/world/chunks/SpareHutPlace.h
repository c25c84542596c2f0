#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// A free place on open water that is always there for a mission to take, whatever the world's seed has made of the
/// hut places. It joins the free places of the waters it lies in as the sea starts, and draws nothing.
class SpareHutPlace : public Component {
    REFLECTED(SpareHutPlace);

protected:
    void OnFirstFrame() override;
};

} // namespace skerrow
