/*
 * Keeps the surface's pixel size and the sleep setting in file-local variables, reached only
 * through these functions.
 */
#include "engine/render/Screen.h"

#include "engine/base/Statics.h"

namespace skerrow::Screen {
namespace {

glm::ivec2 Pixels = Resettable(Pixels, {1280, 720});
Sleep Sleeping = Resettable(Sleeping, Sleep::Never);

} // namespace

int Width() {
    return Pixels.x;
}

int Height() {
    return Pixels.y;
}

Vec2 Size() {
    return Pixels;
}

float Aspect() {
    return Size().x / Size().y;
}

void Resize(int width, int height) {
    // Both sides stay positive, so Aspect never divides by zero.
    if (width > 0 && height > 0)
        Pixels = {width, height};
}

Sleep SleepSetting() {
    return Sleeping;
}

void SetSleep(Sleep setting) {
    Sleeping = setting;
}

} // namespace skerrow::Screen
