#pragma once

#include <memory>

namespace skerrow {

/// Whatever the graphics back end keeps for a mesh or a texture.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

/// The slot in which a mesh or texture owns its uploaded form. A copy of the owner starts without one.
class GpuCopy {
public:
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        Resource.reset();
        return *this;
    }

    mutable std::unique_ptr<GpuResource> Resource;
};

} // namespace skerrow
