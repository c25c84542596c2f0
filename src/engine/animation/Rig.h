#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <vector>

namespace skerrow {

/// Poses the pieces under one object from clips. Absolute tracks change a piece for good. Relative ones
/// lie on top of that, and give way when another clip takes over.
class Rig {
public:
    /// `fade` goes from 0, the relative pose noted by `BeginFade`, to 1, the clip's own.
    void Pose(SceneObject& root, const AnimationClip& clip, float phase, bool isLoop, float fade = 1);
    void BeginFade();

    /// Logs each track that names a piece or field which the object lacks, as playing it would.
    static void Check(SceneObject& root, const ClipList& clips);

private:
    struct Placing {
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
    };
    struct Piece {
        Ref<SceneObject> Target;
        Placing Base, Written;
        Vec3 BaseEuler{0};
        Placing Relative, FadeFrom;
        Vec3 RelativeEuler{0};

        void TakeOutsideChanges();
        void Apply(const Track& track, Vec4 value);
        void Write(float fade);
    };
    struct Binding {
        const Track* Source;
        /// The piece's object, or the component whose field is animated.
        Ref<Object> Target;
        std::size_t PieceIndex = 0;
        FieldAccess Field;
    };
    struct BoundClip {
        const AnimationClip* Clip;
        std::vector<Binding> Bindings;
    };

    std::span<const Binding> BindingsOf(SceneObject& root, const AnimationClip& clip);
    Binding Bind(SceneObject& root, const Track& track);

    std::vector<Piece> Pieces;
    std::vector<BoundClip> BoundClips;
};

} // namespace skerrow
