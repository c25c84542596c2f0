/*
 * Converts vectors and quaternions between the engine's types and Bullet's; Bullet's quaternion
 * takes w last, the engine's takes it first.
 */
#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

namespace skerrow {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace skerrow
