/*
 * Reads animation clips from YAML nodes and finds them by name. ReadValue fills a list through
 * ReadClips, which walks nested lists and shared files and passes each entry to ReadClip, where
 * tracks and events are parsed. Written times are divided by the clip's length on the way in, so
 * keys and events hold phases from 0 to 1. Mistakes are reported through the node that holds them.
 * The finished clips sit behind a shared pointer to const, so copies of a list share them.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Lists.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <map>

namespace skerrow {

namespace {

// Filled as files are first mentioned. A map's entries stay where they are when others are added,
// so the references that SharedFile returns outlast later loads.
std::map<std::string, DataNode, std::less<>> SharedFiles = Resettable(SharedFiles);

// An error in the file is reported at the mention that asked for it. Nothing is stored then, since
// loading comes before the insertion, and the next mention tries again.
const DataNode& SharedFile(std::string_view name, const DataNode& mention) {
    if (const auto known = SharedFiles.find(name); known != SharedFiles.end())
        return known->second;
    try {
        return SharedFiles.emplace(name, DataNode::Load(fmt::format("animations/{}.yaml", name))).first->second;
    } catch (const ContentError& error) {
        mention.Fail(error.what());
    }
}

/// Splits off what follows the last separator, or takes it all when there is none.
std::string_view TakeLast(std::string_view& text, char separator) {
    // With no separator, npos + 1 wraps round to 0: the whole text is returned and nothing is left
    // in `text`.
    const std::size_t at = text.rfind(separator);
    const std::string_view last = text.substr(at + 1);
    text = text.substr(0, at == text.npos ? 0 : at);
    return last;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    const bool hasIt = text.ends_with(suffix);
    text.remove_suffix(hasIt ? suffix.size() : 0);
    return hasIt;
}

/// Reads "Hull/Mast/Turn.z linear" or "Glow/Sprite.Alpha".
Track ReadTarget(const DataNode& node) {
    Track track{.Source = node};
    std::string_view text = node.Text();
    if (TakeSuffix(text, " linear"))
        track.Keys.Between = Keys::Shape::Linear;
    else if (TakeSuffix(text, " step"))
        track.Keys.Between = Keys::Shape::Step;

    // "Hull/Mast/Turn.z" leaves "Hull/Mast" as the piece and "Turn.z" as the property. The axis
    // has to come off before the dot is looked for, or this would read as a field `z` of a
    // component `Turn`.
    std::string_view property = TakeLast(text, '/');
    track.Piece = text;
    constexpr std::string_view Axes[] = {".x", ".y", ".z"};
    for (int i = 0; i < 3; ++i)
        if (TakeSuffix(property, Axes[i]))
            track.Axis = i;

    const std::size_t dot = property.find('.');
    if (dot == property.npos) {
        track.Kind = node.WithText(property).As<TrackKind>();
        return track;
    }
    // "Glow/Sprite.Alpha" ends here, with the component type Sprite and the field Alpha. Only the
    // type is looked up now; the field's name is kept as text.
    track.Kind = TrackKind::Field;
    track.FieldName = property.substr(dot + 1);
    track.ComponentType = TypeInfo::Named(property.substr(0, dot));
    if (!track.ComponentType)
        node.Fail(fmt::format("unknown component '{}'", property.substr(0, dot)));
    return track;
}

// Widens every form of key to four numbers. The track is passed to be changed as well as read,
// since a flag settles how its keys are joined.
Vec4 ReadKeyValue(const DataNode& node, Track& track) {
    if (node.IsList()) {
        const auto items = node.Items();
        if (items.size() < 2 || items.size() > 4 || track.Axis != Track::AllAxes)
            node.Fail("a key is a number, or two to four of them in a track that names no axis");
        // Numbers left out keep these defaults: [1, 2] becomes (1, 2, 0, 1).
        Vec4 value(0, 0, 0, 1);
        for (int i = 0; i < std::ssize(items); ++i)
            value[i] = items[i].As<float>();
        return value;
    }
    // There is nothing halfway between true and false, so one flag makes the whole track step,
    // even if it was written as linear.
    if (const auto flag = ParseBool(node.Text())) {
        track.Keys.Between = Keys::Shape::Step;
        return Vec4(*flag ? 1 : 0);
    }
    // Text in a field's track that is neither a flag nor a number has to be a color.
    if (track.Kind == TrackKind::Field && !ParseFloat(node.Text())) {
        const auto color = node.As<Color>();
        return {color.R, color.G, color.B, color.A};
    }
    // A single number fills all four places, so a Scale of 2 is even on each axis. Position,
    // Rotation, Offset and Turn have no such meaning for it unless the track names an axis.
    const bool takesOneNumber = track.Axis != Track::AllAxes || track.Kind == TrackKind::Scale ||
                                track.Kind == TrackKind::Stretch || track.Kind == TrackKind::Field;
    if (!takesOneNumber)
        node.Fail("expected [x, y, z] for each key, or a track that names an axis");
    return Vec4(node.As<float>());
}

/// Turns the times that key a map into phases, which must rise.
class PhaseReader {
public:
    explicit PhaseReader(float length) : Length(length) {}

    // In a clip of 2 seconds, the times 0, 0.5 and 2 give 0, 0.25 and 1. A repeated time fails as
    // a falling one does.
    float Next(const DataNode& time) {
        const float phase = time.As<float>() / Length;
        if (phase < 0 || phase > 1 || phase <= Last)
            time.Fail("times must rise, from 0 to the length of the clip");
        return Last = phase;
    }

private:
    float Length;
    // Below any phase allowed, so that the first time may be 0.
    float Last = -1;
};

// One value is a single key at phase 0, a list is spread evenly over the clip, and a map gives
// each key its time in seconds.
Track ReadTrack(const DataNode::Entry& entry, float length) {
    Track track = ReadTarget(entry.Key);
    const auto add = [&](float phase, const DataNode& value) {
        track.Keys.List.push_back({phase, ReadKeyValue(value, track)});
    };
    if (entry.Value.IsScalar()) {
        add(0, entry.Value);
    } else if (entry.Value.IsList()) {
        const auto values = entry.Value.Items();
        // Three values have two spans between them and land at 0, 0.5 and 1. Counting at least two
        // values keeps a list of one from dividing by zero.
        const auto spans = static_cast<float>(std::max<std::size_t>(values.size(), 2) - 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            add(static_cast<float>(i) / spans, values[i]);
    } else {
        PhaseReader phases(length);
        for (const auto& [time, value] : entry.Value.Entries())
            add(phases.Next(time), value);
    }
    if (track.Keys.List.empty())
        entry.Key.Fail("a track needs at least one key");
    return track;
}

/// Which components will stand beside the player is not known here, but some class must have the operation.
ClipEvent ReadOperation(const DataNode& node, float phase) {
    ClipEvent event{phase, node.Text(), {}};
    // "StartMeleeAttack(3)" becomes the operation "StartMeleeAttack" and the value "3". The value
    // is cut out first, because the resize drops it from the text.
    if (const size_t open = event.Operation.find('('); open != std::string::npos && event.Operation.ends_with(')')) {
        event.Value = node.WithText(event.Operation.substr(open + 1, event.Operation.size() - open - 2));
        event.Operation.resize(open);
    }
    std::vector<std::string_view> known;
    for (const TypeInfo* type : TypeInfo::AllDerivedFrom(Component::StaticType()))
        for (const OperationInfo& operation : type->Operations)
            known.push_back(operation.Name);
    if (!Contains(known, event.Operation))
        node.FailUnknown("operation", event.Operation, known);
    return event;
}

std::vector<ClipEvent> ReadEvents(const DataNode& node, float length) {
    std::vector<ClipEvent> events;
    PhaseReader phases(length);
    for (const auto& [time, operations] : node.Entries()) {
        const float phase = phases.Next(time);
        // A lone operation is treated as a list of one. Operations under the same time share a
        // phase and keep their written order.
        for (const DataNode& operation : operations.IsList() ? operations.Items() : std::span(&operations, 1))
            events.push_back(ReadOperation(operation, phase));
    }
    return events;
}

AnimationClip ReadClip(const std::string& name, const DataNode& node) {
    // Text such as "sailor/Walk" borrows the clip Walk from animations/sailor.yaml, under the name
    // given here. The borrowed entry may not be such text itself, so this recursion goes one level
    // deep at most.
    if (node.IsScalar()) {
        std::string_view file = node.Text();
        const std::string_view clip = TakeLast(file, '/');
        const DataNode* shared = SharedFile(file, node).Find(clip);
        if (!shared || shared->IsScalar())
            node.Fail(fmt::format("animations/{}.yaml does not define a clip '{}'", file, clip));
        return ReadClip(name, *shared);
    }

    node.AllowOnly({"Length", "Wrap", "Tracks", "Events"});
    AnimationClip clip{
        .Name = name, .Length = node.ValueOr("Length", 1.f), .Wrap = node.ValueOr("Wrap", Playback::Once)};
    // Checked ahead of the tracks and events, whose times are divided by it.
    if (clip.Length <= 0)
        node.Fail("a clip's length must be above 0");
    if (const DataNode* tracks = node.Find("Tracks"))
        for (const auto& entry : tracks->Entries())
            clip.Tracks.push_back(ReadTrack(entry, clip.Length));
    if (const DataNode* events = node.Find("Events"))
        clip.Events = ReadEvents(*events, clip.Length);
    return clip;
}

/// A later clip replaces an earlier one of its name, so a model can vary a shared set.
void ReadClips(const DataNode& node, std::vector<AnimationClip>& clips) {
    if (node.IsList()) {
        for (const DataNode& item : node.Items())
            ReadClips(item, clips);
        return;
    }
    // Text here names a whole shared file, and all its clips are taken in.
    for (const auto& [name, clip] : (node.IsScalar() ? SharedFile(node.Text(), node) : node).Entries()) {
        // A replacement keeps the earlier clip's place in the order, which decides what counts as
        // the first clip. The right side is evaluated first, so a clip that throws while being
        // read leaves no blank one behind.
        const auto earlier = std::ranges::find(clips, name.Text(), &AnimationClip::Name);
        (earlier == clips.end() ? clips.emplace_back() : *earlier) = ReadClip(name.Text(), clip);
    }
}

} // namespace

// Empty for a list that was never read. The span, and pointers to its clips, stay good only while
// some copy of the list holds them.
std::span<const AnimationClip> ClipList::All() const {
    return Clips ? *Clips : std::span<const AnimationClip>();
}

const AnimationClip* ClipList::Named(std::string_view name) const {
    for (const AnimationClip& clip : All())
        if (clip.Name == name)
            return &clip;
    return nullptr;
}

const AnimationClip* ClipList::Containing(std::string_view part) const {
    const std::string lowered = ToLower(part);
    for (const AnimationClip& clip : All())
        if (ContainsText(ToLower(clip.Name), lowered))
            return &clip;
    return nullptr;
}

// The list is replaced only once everything has been read, so an exception on the way leaves its
// former clips in place.
void ReadValue(const DataNode& node, ClipList& list) {
    std::vector<AnimationClip> clips;
    ReadClips(node, clips);
    list.Clips = std::make_shared<const std::vector<AnimationClip>>(std::move(clips));
}

} // namespace skerrow
