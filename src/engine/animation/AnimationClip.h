#pragma once

#include "engine/animation/Keys.h"
#include "engine/animation/Playhead.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Message.h"

#include <memory>
#include <string>
#include <vector>

namespace skerrow {

class TypeInfo;

/// What a track changes. `Offset`, `Turn` and `Stretch` are relative to the pose the piece was built in.
ENUM(TrackKind, Position, Rotation, Scale, Offset, Turn, Stretch, Active, Field);

/// The keys of one property of one piece.
struct Track {
    static constexpr int AllAxes = -1;

    /// The name or path of an object below the animated one; empty for that object itself.
    std::string Piece;
    TrackKind Kind = TrackKind::Position;
    int Axis = AllAxes;
    const TypeInfo* ComponentType = nullptr;
    std::string FieldName;
    skerrow::Keys Keys;
    /// Where it was written, for reporting a piece or field that is not there.
    DataNode Source;
};

/// Calls an operation on the components of the animated object, with the argument written in brackets after its
/// name, if any: `StartMeleeAttack(3)`.
struct ClipEvent {
    float Phase;
    std::string Operation;
    Argument Value;
};

/// A named piece of motion. It never changes, and is shared by all that play it.
struct AnimationClip {
    std::string Name;
    /// In seconds.
    float Length = 1;
    Playback Wrap = Playback::Once;
    std::vector<Track> Tracks;
    /// In order.
    std::vector<ClipEvent> Events;
};

/// Clips in the order they were written. docs/animation.md gives the notation.
class ClipList {
public:
    std::span<const AnimationClip> All() const;
    /// Null when there is none.
    const AnimationClip* Named(std::string_view name) const;
    /// The first whose name contains the text, in any case; null when there is none.
    const AnimationClip* Containing(std::string_view part) const;

    friend void ReadValue(const DataNode& node, ClipList& list);

private:
    std::shared_ptr<const std::vector<AnimationClip>> Clips;
};

} // namespace skerrow
