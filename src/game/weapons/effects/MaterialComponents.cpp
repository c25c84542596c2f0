/*
 * Changes how props look, in two ways. Some of the work is done once, on the first frame: spawning
 * a random choice of extra parts, or putting the material of the local population on a list of
 * renderers. The rest goes on frame by frame and writes a texture offset into a material. That
 * offset belongs to the material and not to the renderer, so whatever else draws with the same
 * material scrolls along.
 */
#include "game/weapons/effects/MaterialComponents.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {

REFLECT(ToggleMeshParts, Component, FIELDS(MeshParent, MeshParts, NumPartsRange));
REFLECT(UVAnimator, Component, FIELDS(Speed));
REFLECT(AnimateMaterial, Component, FIELDS(MaterialReference, TargetOffset, Speed));
REFLECT(UpdateMaterialsFromLocale, Component,
        FIELDS(Renderers, MaterialDwarf, MaterialElf, MaterialHuman, MaterialOrc, MaterialViking));

void ToggleMeshParts::OnFirstFrame() {
    if (Random.Value() < 0.5f)
        SpawnParts();
    Destroy(this);
}

void ToggleMeshParts::SpawnParts() {
    // Capped by the list, so that each i below has an entry. With an empty list the count is at
    // most 0 and nothing is spawned.
    const int count = std::min(NumPartsRange.GetRandom(), CountOf(MeshParts));
    for (int i = 0; i < count; ++i) {
        // A partial shuffle: slot i is swapped with a slot drawn from i onwards, so earlier picks
        // stay out of later draws and no slot is used twice. It reorders MeshParts itself.
        std::swap(MeshParts[i], MeshParts[Random.Int(i, CountOf(MeshParts))]);
        if (!MeshParts[i])
            Log::Error("{}.SpawnParts: mesh not assigned at index={}", ClassName(), i);
        else if (auto* renderer = SpawnCopy(*MeshParts[i], MeshParent).Get<MeshRenderer>())
            // A part casts its shadow like the prop that it dresses; our renderer has no probes or motion vectors to
            // turn off.
            renderer->CastShadows = true;
    }
}

void UVAnimator::OnEnable() {
    LineRendererComp = Self().GetInChildren<LineRibbon>(Inactive::Include);
}

void UVAnimator::OnUpdate() {
    constexpr float LargestOffset = 100;
    if (!LineRendererComp || !LineRendererComp->Material)
        return;
    Vec2& offset = LineRendererComp->Material->TextureOffset;
    // With the default of 0.25 the offset reaches 100 after 400 frames, and the next one takes it
    // to 100.25 and so back to 0. Either axis that passes the limit resets both.
    offset += Speed;
    if (offset.x > LargestOffset || offset.y > LargestOffset)
        offset = Vec2(0);
}

void AnimateMaterial::OnCreate() {
    MaterialToAnimate = MaterialReference;
    // An object without a Drawable may leave this null, and then OnLateUpdate does nothing.
    if (const auto* renderer = Self().Get<Drawable>(); renderer && !MaterialToAnimate)
        MaterialToAnimate = renderer->Material;
}

void AnimateMaterial::OnLateUpdate() {
    if (!MaterialToAnimate)
        return;
    // Each axis runs and wraps by itself. With a target of (0.5, 0) and a Speed of 1, x climbs for
    // half a second and restarts at 0, while y is held at 0.
    for (const int axis : {0, 1}) {
        if (TargetOffset[axis] > 0)
            currentOffset[axis] += Time::Delta() * Speed;
        if (std::abs(currentOffset[axis]) >= std::abs(TargetOffset[axis]))
            currentOffset[axis] = 0;
    }
    MaterialToAnimate->TextureOffset = currentOffset;
}

void UpdateMaterialsFromLocale::OnFirstFrame() {
    // If no material is assigned for the locale, the renderers keep the one they have.
    if (Material* material = MaterialHere())
        for (const Ref<Drawable>& renderer : Renderers)
            if (renderer)
                renderer->Material = material;
}

Material* UpdateMaterialsFromLocale::MaterialHere() const {
    using enum E_WORLD_LOCALE;
    // Away from the sea, as on a harbour's shelf, a prop is dressed as the humans dress theirs.
    const E_WORLD_LOCALE here =
        ChunkManager::Current ? ChunkManager::Current->GetLocaleByPosition(Self().Position()) : NONE;
    switch (here) {
    case ORC: return MaterialOrc;
    case ELF: return MaterialElf;
    case DWARF: return MaterialDwarf;
    case VIKING: return MaterialViking;
    default: return MaterialHuman;
    }
}

} // namespace skerrow
