#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Turns a unit's "OnAggroed" and "OnUnaggroed" messages into events that template content can wire.
class AggroEvents : public Component {
    REFLECTED(AggroEvents);

public:
    Event<> Aggroed;
    Event<> Unaggroed;

    void OnAggroed() { Aggroed.Raise(); }
    void OnUnaggroed() { Unaggroed.Raise(); }
};

} // namespace skerrow
