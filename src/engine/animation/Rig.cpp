/*
 * Binds each track of a clip to an object or a component's field on first use, then poses through
 * those bindings. Every moved object has one piece, shared by all clips, which holds an absolute
 * base, a relative layer and the placing last written. `Pose` first takes in what others changed
 * since then, applies the tracks, writes the sum of both layers, and only then sets fields and
 * active flags.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Lists.h"

namespace skerrow {

namespace {

// A track for a single axis carries its number in `x`, whichever axis it drives. An axis the
// vector lacks is ignored.
template <class Vector>
void Assign(Vector& target, const Track& track, Vec4 value) {
    if (track.Axis == Track::AllAxes)
        target = Vector(value);
    else if (track.Axis < target.length())
        target[track.Axis] = value.x;
}

bool CanAnimate(FieldAccess field) {
    return field.As<float>() || field.As<int>() || field.As<bool>() || field.As<Vec2>() || field.As<Vec3>() ||
           field.As<Color>();
}

void WriteField(FieldAccess field, const Track& track, Vec4 value) {
    if (auto* number = field.As<float>())
        *number = value.x;
    else if (auto* whole = field.As<int>())
        *whole = RoundToInt(value.x);
    else if (auto* flag = field.As<bool>())
        *flag = value.x > 0.5f;
    else if (auto* pair = field.As<Vec2>())
        Assign(*pair, track, value);
    else if (auto* triple = field.As<Vec3>())
        Assign(*triple, track, value);
    else if (auto* color = field.As<Color>())
        *color = {value.x, value.y, value.z, value.w};
}

bool MovesPiece(const Track& track) {
    return track.Kind != TrackKind::Active && track.Kind != TrackKind::Field;
}

/// The nearest to the top, along each branch, that has the name or path.
SceneObject* FindPiece(SceneObject& root, std::string_view name) {
    SceneObject* found = name.empty() ? &root : nullptr;
    if (!found)
        root.Search(Inactive::Include,
                    [&](SceneObject& object) { return (found = object.FindChild(name)) != nullptr; });
    return found;
}

} // namespace

// Binding alone brings out the failures, so a throwaway rig binds every clip and nothing is posed.
void Rig::Check(SceneObject& root, const ClipList& clips) {
    Rig rig;
    for (const AnimationClip& clip : clips.All())
        rig.BindingsOf(root, clip);
}

Rig::Binding Rig::Bind(SceneObject& root, const Track& track) {
    SceneObject* object = FindPiece(root, track.Piece);
    if (!object)
        track.Source.Fail(fmt::format("{} has no piece '{}'", root.Path(), track.Piece));

    if (track.Kind == TrackKind::Field) {
        // The first component of the type whose field can be animated wins. Without a known type
        // none matches, and the track fails below.
        for (Component* component : object->Components())
            if (track.ComponentType && component->IsA(*track.ComponentType))
                if (const FieldAccess field = FindField(*component, track.FieldName); CanAnimate(field))
                    return {.Source = &track, .Target = component, .Field = field};
        track.Source.Fail(fmt::format("{} has no such field that can be animated", object->Path()));
    }

    const auto known = std::ranges::find(Pieces, object, [](const Piece& piece) { return piece.Target.Get(); });
    const auto index = static_cast<std::size_t>(known - Pieces.begin());
    // The new piece lands at `index`, the old size. Other kinds of track may keep an index past
    // the end, which is why `Pose` asks `MovesPiece` before using it.
    if (known == Pieces.end() && MovesPiece(track))
        Pieces.push_back({.Target = object});
    return {.Source = &track, .Target = object, .PieceIndex = index};
}

// Clips are recognised by address, and the bindings point at their tracks, so a clip must stay
// where it is while the rig knows it.
std::span<const Rig::Binding> Rig::BindingsOf(SceneObject& root, const AnimationClip& clip) {
    if (const BoundClip* bound = FindIf(BoundClips, [&](const BoundClip& known) { return known.Clip == &clip; }))
        return bound->Bindings;
    std::vector<Binding>& bindings = BoundClips.emplace_back(&clip).Bindings;
    // Each track is guarded on its own, so one that fails is left out and the rest still play. As
    // the result is kept, it is not tried again on later poses.
    for (const Track& track : clip.Tracks)
        Guarded(&root, [&] { bindings.push_back(Bind(root, track)); });
    return bindings;
}

// `Relative` holds what `Write` last mixed, so a fade that interrupts another starts from the pose
// on show, not from the older clip's full pose.
void Rig::BeginFade() {
    for (Piece& piece : Pieces)
        piece.FadeFrom = piece.Relative;
}

void Rig::Pose(SceneObject& root, const AnimationClip& clip, float phase, bool isLoop, float fade) {
    // Has to come before the loops over `Pieces`, because binding can add to them.
    const std::span<const Binding> bindings = BindingsOf(root, clip);
    // Pieces that this clip does not move are reset too. Their relative layer is then neutral, and
    // the fade leads them back to their base.
    for (Piece& piece : Pieces) {
        piece.Relative = {};
        piece.RelativeEuler = Vec3(0);
        if (piece.Target)
            piece.TakeOutsideChanges();
    }
    for (const Binding& binding : bindings)
        if (MovesPiece(*binding.Source))
            Pieces[binding.PieceIndex].Apply(*binding.Source, binding.Source->Keys.At(phase, isLoop));
    for (Piece& piece : Pieces)
        if (piece.Target)
            piece.Write(fade);

    // These come last because they run other components' hooks.
    for (const Binding& binding : bindings) {
        const Track& track = *binding.Source;
        // Moving tracks are done already, and a target may be gone since it was bound.
        if (MovesPiece(track) || !binding.Target)
            continue;
        const Vec4 value = track.Keys.At(phase, isLoop);
        if (track.Kind == TrackKind::Active) {
            static_cast<SceneObject&>(*binding.Target).SetActive(value.x > 0.5f);
        } else {
            WriteField(binding.Field, track, value);
            static_cast<Component&>(*binding.Target).OnFieldsAnimated();
        }
    }
}

// A value that differs from the one last written was set by someone else and becomes the new base.
// With base 1 and offset 0.5, 1.5 was written: finding 1.5 keeps base 1, while finding 4 makes it
// 4, and the offset goes on top again. A new piece starts with base and written alike, so it picks
// up the object's own placing this way.
void Rig::Piece::TakeOutsideChanges() {
    const Placing now{Target->LocalPosition(), Target->LocalRotation(), Target->LocalScale()};
    for (int i = 0; i < 3; ++i) {
        if (now.Position[i] != Written.Position[i])
            Base.Position[i] = now.Position[i];
        if (now.Scale[i] != Written.Scale[i])
            Base.Scale[i] = now.Scale[i];
    }
    // Rotation is compared whole, as the parts of a quaternion are not separate axes.
    if (now.Rotation != Written.Rotation) {
        Base.Rotation = now.Rotation;
        BaseEuler = ToEuler(now.Rotation);
    }
    Written = now;
}

void Rig::Piece::Apply(const Track& track, Vec4 value) {
    switch (track.Kind) {
    case TrackKind::Position: return Assign(Base.Position, track, value);
    case TrackKind::Rotation:
        // The angles are kept beside the quaternion so that a track can set one axis without
        // disturbing the other two.
        Assign(BaseEuler, track, value);
        Base.Rotation = FromEuler(BaseEuler);
        return;
    case TrackKind::Scale: return Assign(Base.Scale, track, value);
    case TrackKind::Offset: return Assign(Relative.Position, track, value);
    // Turns on several axes are gathered here and become one rotation in `Write`.
    case TrackKind::Turn: return Assign(RelativeEuler, track, value);
    case TrackKind::Stretch: return Assign(Relative.Scale, track, value);
    case TrackKind::Active:
    case TrackKind::Field: return;
    }
}

void Rig::Piece::Write(float fade) {
    if (RelativeEuler != Vec3(0))
        Relative.Rotation = FromEuler(RelativeEuler);
    // The mix replaces `Relative`, where `BeginFade` will look for it.
    if (fade < 1)
        Relative = {Lerp(FadeFrom.Position, Relative.Position, fade), Slerp(FadeFrom.Rotation, Relative.Rotation, fade),
                    Lerp(FadeFrom.Scale, Relative.Scale, fade)};

    // Offsets add while scales multiply, so the neutral layer is 0, no turn and 1.
    const Placing wanted{Base.Position + Relative.Position, Base.Rotation * Relative.Rotation,
                         Base.Scale * Relative.Scale};
    if (wanted.Position != Written.Position)
        Target->SetLocalPosition(wanted.Position);
    if (wanted.Rotation != Written.Rotation)
        Target->SetLocalRotation(wanted.Rotation);
    if (wanted.Scale != Written.Scale)
        Target->SetLocalScale(wanted.Scale);
    // The rotation is read back because the object may hold it slightly differently from what was
    // set. Comparing with `wanted` would then take that for an outside change.
    Written = {wanted.Position, Target->LocalRotation(), wanted.Scale};
}

} // namespace skerrow
