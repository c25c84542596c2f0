/*
 * Writes small YAML resources to a content folder, loads them through Resources and Scene, and
 * checks the objects, assets and errors that result. The types declared first give the files
 * something to name: Chime has one field of nearly every kind that a file can fill, and the macros
 * beside each type list what may be written. The fixture then writes a bell and two tunes before
 * each test. From there the tests copy the bell, vary it inside another object, list folders,
 * break files one mistake at a time, and follow the lifetime of assets written inside a scene.
 */
#include "engine/scene/Reflect.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Recorder.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ENUM(Metal, BRASS, IRON);

struct Stroke {
    RECORD(Stroke);

    int Count = 1;
    Ref<SceneObject> On;
};

// The order of FIELDS matters, since a record may be written as a plain list: [3, $Rope] sets
// Count to 3 and On to the Rope.
REFLECT_RECORD(Stroke, FIELDS(Count, On));

class Tune : public Asset {
    REFLECTED(Tune);

public:
    int Beats = 0;
    Ref<Tune> Next;
};

REFLECT(Tune, Asset, FIELDS(Beats, Next));

class Chime : public Component {
    REFLECTED(Chime);

public:
    void Recast(Metal metal) { Made = metal; }

    float Interval = 1;
    Metal Made = Metal::BRASS;
    std::vector<Stroke> Strokes;
    Ref<Recorder> Clapper;
    Ref<Tune> Plays;
    Event<> OnRung;
    // Left out of FIELDS on purpose of the copy test: a copy starts again from 0 even when the
    // original holds 7.
    int Unlisted = 0;
};

// Recast must stand under OPERATIONS for a file to wire an event to it, as in ". -> Recast(IRON)",
// where the text IRON becomes a Metal.
REFLECT(Chime, Component, FIELDS(Interval, Made, Strokes, Clapper, Plays, OnRung), OPERATIONS(Recast));

class LoudChime : public Chime {
    REFLECTED(LoudChime);
};

REFLECT(LoudChime, Chime);

class ResourceStore : public EngineTest {
protected:
    ResourceStore() {
        // $Rope and $Clapper find objects by name although both sit one level down, under Frame,
        // while ./Frame/Clapper spells out the path. The exposes entry lets a variant set
        // Chime.Plays under the short name Tune.
        WriteContent("resources/Props/Bell.yaml", R"(
components:
  Chime: {Interval: 2, Clapper: ./Frame/Clapper, Strokes: [[3, $Rope]], OnRung: [$Clapper -> Note(dong), . -> Recast(IRON)]}
children:
  Frame: {children: {Clapper: {components: {Recorder: }}, Rope: }}
  Plaque:
exposes: {Tune: . -> Chime.Plays}
)");
        // One file holds two assets, and each is addressed by folder and key, as Tunes/Reel,
        // without the file's own name. Jig takes its 4 Beats from Reel, and the two point at each
        // other, so loading must cope with a cycle.
        WriteContent("resources/Tunes/All.yaml", R"(
table:
  Reel: {type: Tune, Beats: 4, Next: Tunes/Jig}
  Jig: {base: Tunes/Reel, Next: Tunes/Reel}
)");
    }
};

TEST_F(ResourceStore, ReferencesAndWiringInACopyPointIntoTheCopy) {
    // This is the loaded resource itself and not a copy, so the changes made to it here are what
    // SpawnCopy starts from.
    Chime& original = Resources::Require<Chime>("Props/Bell");
    original.Interval = 5;
    original.Unlisted = 7;
    EXPECT_TRUE(Recorder::Journal.empty());

    Chime& copy = SpawnCopy(original);
    EXPECT_EQ(copy.Interval, 5);
    EXPECT_EQ(copy.Unlisted, 0);
    EXPECT_TRUE(copy.Clapper->Self().IsWithin(copy.Self()));
    EXPECT_EQ(copy.Strokes.at(0).On.Get(), copy.Self().FindChild("Frame/Rope"));

    // One Raise runs both wired operations. The note must come from the copy's own Clapper, and
    // the recast must leave the original at BRASS.
    copy.OnRung.Raise();
    EXPECT_EQ(Recorder::Journal.back(), "Clapper dong");
    EXPECT_TRUE(copy.Made == Metal::IRON && original.Made == Metal::BRASS);
}

TEST_F(ResourceStore, ANestedVariantStatesOnlyWhatDiffers) {
    // The tower has a Rope of its own, a decoy for the bell's $Rope. Only the bell's Frame/Rope is
    // scaled to 3, so the scale seen through Strokes tells which of the two was bound.
    SceneObject& tower = Spawn(R"(
children:
  Rope:
  Top:
    base: Props/Bell
    with: {Tune: Tunes/Jig}
    components: {LoudChime: {Made: IRON}}
    children: {Plaque: remove, Frame/Rope: {scale: 3}}
)");
    const SceneObject& top = tower.Child(1);
    const auto& chime = top.Require<LoudChime>();
    // LoudChime takes the place of the inherited Chime instead of joining it, and keeps its
    // Interval of 2. Removing Plaque leaves Frame as the only child.
    EXPECT_EQ(top.Components().size(), 1u);
    EXPECT_EQ(top.ChildCount(), 1);
    EXPECT_TRUE(chime.Interval == 2 && chime.Made == Metal::IRON);
    EXPECT_EQ(chime.Strokes.at(0).On->LocalScale(), Vec3(3));
    EXPECT_EQ(chime.Plays->Beats, 4);
    // Jig leads to Reel and Reel back to Jig, so two steps must end at the very same asset and not
    // at a second copy of it.
    EXPECT_EQ(chime.Plays->Next->Next, chime.Plays);
}

TEST_F(ResourceStore, AFolderListsItsOwnResourcesInOrder) {
    WriteContent("resources/Lv1/Deep/B.yaml", "");
    WriteContent("resources/Lv1/A.yaml", "");
    // Lv10 begins with the letters of Lv1 but is another folder, so matching by bare prefix would
    // wrongly list C.
    WriteContent("resources/Lv10/C.yaml", "");
    EXPECT_THAT(Resources::List("Lv1"), ElementsAre("Lv1/A", "Lv1/Deep/B"));
    EXPECT_EQ(Resources::LoadAll<Tune>("").size(), 2u);
    // The second path would reach a real file on disk, yet a name that climbs out with ".." finds
    // nothing.
    EXPECT_FALSE(Resources::Load<Tune>("Tunes/Waltz") || Resources::Load<Tune>("../resources/Tunes/Reel"));
}

TEST_F(ResourceStore, EveryMistakeIsReportedWithItsFileAndLine) {
    // Each row pairs a faulty line with a part of its message. Text after that part goes
    // unchecked, so a row without a suggestion, such as TIN, does not prove that none is offered.
    const std::pair<std::string_view, std::string_view> mistakes[] = {
        {"name: a: b", "mapping values are not allowed"},
        {"[a]", "expected keys and values"},
        {"{tag: a, tag: b}", "'tag' is given twice"},
        {"childs: {}", "unknown key 'childs' (did you mean 'children'?)"},
        {"layer: Enemi", "unknown layer 'Enemi'"},
        {"components: {Chimes: }", "unknown component type 'Chimes' (did you mean 'Chime'?)"},
        {"type: Chime", "unknown asset type 'Chime'"},
        {"components: {Chime: {Intervall: 1}}", "unknown Chime field 'Intervall' (did you mean 'Interval'?)"},
        {"components: {Chime: {Made: IRN}}", "unknown Metal member 'IRN' (did you mean 'IRON'?)"},
        {"components: {Chime: {Interval: soon}}", "expected a number, not 'soon'"},
        {"components: {Chime: {Strokes: 3}}", "expected a list"},
        {"components: {Chime: {Clapper: ./Nowhere}}", "unknown object 'Nowhere'"},
        {"components: {Chime: {Clapper: .}}", "expected a Recorder"},
        {"components: {Chime: {Clapper: ..}}", "'..' leaves the template"},
        {"components: {Chime: {Plays: Tunes/Real}}", "unknown resource 'Tunes/Real' (did you mean 'Tunes/Reel'?)"},
        {"components: {Chime: {OnRung: . -> Recats}}", "unknown operation 'Recats' (did you mean 'Recast'?)"},
        {"components: {Chime: {OnRung: . -> Recast(TIN)}}", "unknown Metal member 'TIN'"},
        {"{base: Props/Bell, with: {Tun: x}}", "unknown exposed field 'Tun'"},
        {"base: Bad", "'Bad' is a variant of itself"},
        {"children: {Inner: {base: Bad}}", "'Bad' is a variant or a part of itself"},
        {"base: Props/../../secret", "'Props/../../secret' leaves the content folder"},
    };
    for (const auto& [yaml, message] : mistakes) {
        // Every round reuses the name Bad, so the engine is reset first. The fixture's files must
        // survive this, as some rows need Props/Bell and Tunes/Reel.
        Engine::Reset();
        WriteContent("resources/Bad.yaml", fmt::format("# The mistake is on the next line.\n{}", yaml));
        Resources::LoadObject("Bad");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("content/resources/Bad.yaml:2: {}", message))));
    }
}

TEST_F(ResourceStore, AssetsWrittenInPlaceGoWithTheSceneThatReadThemUnlessTheirObjectOutlivesIt) {
    WriteContent("resources/Props/TunedBell.yaml",
                 "base: Props/Bell\ncomponents: {Chime: {Plays: {type: Tune, Beats: 3}}}\n");
    WriteContent("scenes/Belfry.yaml", "children: {Bell: {base: Props/TunedBell}, Keeper: {base: Props/TunedBell}}\n");
    // Gives back the Ref by value, so that a test can go on asking about a tune after its bell is
    // gone. A missing bell gives an empty Ref, which the assertions catch.
    const auto tuneOf = [](std::string_view name) {
        SceneObject* bell = Scene::FindNamed(name);
        return bell ? bell->Get<Chime>()->Plays : Ref<Tune>();
    };
    Scene::LoadNow("Belfry");
    RunFrames();
    const Ref<Tune> first = tuneOf("Bell");
    const Ref<Tune> kept = tuneOf("Keeper");
    ASSERT_TRUE(first && kept);
    Scene::FindNamed("Keeper")->KeepAcrossScenes();

    Scene::LoadNow("Belfry");
    RunFrames();
    // Counted after the second load and not the first, because only from then on does memory hold
    // the kept bell beside a whole scene. The third load swaps one scene for another, so the count
    // must come out the same.
    const size_t afterSecondLoad = Lifetimes::CountInMemory();
    // A Ref does not keep its asset alive: this one is still held here, yet turns false once the
    // scene that read the tune is gone.
    EXPECT_FALSE(first);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Beats, 3);
    const Ref<Tune> second = tuneOf("Bell");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Beats, 3);

    // The kept bell outlives every load; what each load reads goes with the next.
    Scene::LoadNow("Belfry");
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Lifetimes::CountInMemory(), afterSecondLoad);
}

} // namespace
} // namespace skerrow
