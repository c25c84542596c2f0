#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The harbour's hub of services, from which the shops, repairs and trades are reached.
// PENDING: its buttons; the page only shows yet.
class UIServicesMenu : public Component {
    REFLECTED(UIServicesMenu);
};

} // namespace skerrow
