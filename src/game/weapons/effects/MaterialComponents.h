#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"

// Small components that dress templates.
namespace skerrow {

class Drawable;
class LineRibbon;
class Material;

/// Half of the time, adds a few optional parts to a prop so that its copies differ.
class ToggleMeshParts : public Component {
    REFLECTED(ToggleMeshParts);

public:
    Ref<SceneObject> MeshParent;
    std::vector<Ref<SceneObject>> MeshParts;
    IntRange NumPartsRange{1, 2};

protected:
    void OnFirstFrame() override;

private:
    void SpawnParts();
};

/// Scrolls the material of the first line below it, for all who share that material.
class UVAnimator : public Component {
    REFLECTED(UVAnimator);

public:
    /// For each frame, not each second.
    Vec2 Speed{0.25f, 0};

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<LineRibbon> LineRendererComp;
};

/// Scrolls a material from 0 to an offset, over and over.
class AnimateMaterial : public Component {
    REFLECTED(AnimateMaterial);

public:
    /// Without one, the material that its object is drawn with.
    Ref<Material> MaterialReference;
    Vec2 TargetOffset{0};
    float Speed = 1;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<Material> MaterialToAnimate;
    Vec2 currentOffset{0};
};

/// Dresses its renderers in the material of the locale that it starts in.
class UpdateMaterialsFromLocale : public Component {
    REFLECTED(UpdateMaterialsFromLocale);

public:
    std::vector<Ref<Drawable>> Renderers;
    Ref<Material> MaterialDwarf;
    Ref<Material> MaterialElf;
    Ref<Material> MaterialHuman;
    Ref<Material> MaterialOrc;
    Ref<Material> MaterialViking;

protected:
    void OnFirstFrame() override;

private:
    Material* MaterialHere() const;
};

} // namespace skerrow
