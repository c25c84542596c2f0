#pragma once

#include "engine/render/CameraPass.h"

namespace skerrow {

/// Replaces the contents of the pass with what the camera sees, sorted into batches. It needs no graphics device.
void PlanPass(const Camera& camera, CameraPass& pass);

} // namespace skerrow
