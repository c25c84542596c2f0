#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// A pooled text that floats over the sea.
// PENDING: the label itself.
class UIBrinkoLabel : public Component {
    REFLECTED(UIBrinkoLabel);
};

} // namespace skerrow
