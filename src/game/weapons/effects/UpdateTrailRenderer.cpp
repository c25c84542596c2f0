/*
 * Remembers the lifetime and colours of each trail at creation, wears the live values down frame
 * by frame once asked to, and then hands the effect back. Since the wear is written into the
 * trails themselves, being disabled copies the remembered values back for the next use.
 */
#include "game/weapons/effects/UpdateTrailRenderer.h"

#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/pools/PoolObject.h"

namespace skerrow {

REFLECT(UpdateTrailRenderer, Component, FIELDS(ShouldFadeOut), OPERATIONS(TrailDisappear));

void TrailRendererInfo::ResetTrail() const {
    if (!TrailComponent)
        return;
    // Drops the points already drawn, so a reused effect does not show a piece of its last flight.
    TrailComponent->Clear();
    TrailComponent->Lifetime = Lifetime;
    TrailComponent->StartColor = StartColor;
    TrailComponent->EndColor = EndColor;
}

void TrailRendererInfo::FadeOut(float deltaTime) const {
    if (!TrailComponent)
        return;
    // Alpha falls by 1 a second and stops at 0, so a colour that starts at 0.6 is gone after 0.6
    // seconds.
    for (Color* color : {&TrailComponent->StartColor, &TrailComponent->EndColor})
        color->A = std::max(color->A - deltaTime, 0.f);
}

void TrailRendererInfo::Shorten(float deltaTime) const {
    if (TrailComponent)
        TrailComponent->Lifetime = std::max(TrailComponent->Lifetime - deltaTime, 0.f);
}

void UpdateTrailRenderer::OnCreate() {
    for (TrailRibbon* trail : Self().GetAllInChildren<TrailRibbon>())
        Trails.push_back({trail, trail->Lifetime, trail->StartColor, trail->EndColor});
}

void UpdateTrailRenderer::OnDisable() {
    for (const TrailRendererInfo& trail : Trails)
        trail.ResetTrail();
}

void UpdateTrailRenderer::TrailDisappear() {
    StartRoutine(Disappear());
}

Routine UpdateTrailRenderer::Disappear() {
    // The first trail's remembered lifetime sets the time for all of them, and an effect without
    // trails waits one second. The live lifetime would not do, because Shorten lowers it.
    for (float left = Trails.empty() ? 1 : Trails.front().Lifetime; left > 0;) {
        for (const TrailRendererInfo& trail : Trails) {
            if (ShouldFadeOut)
                trail.FadeOut(Time::Delta());
            else
                trail.Shorten(Time::Delta());
        }
        left -= Time::Delta();
        co_await NextFrame();
    }
    // Being disabled restores the trails.
    StashOrDestroy(this);
}

} // namespace skerrow
