/*
 * Tests AudioSource first by its clock alone, then by the sound it makes. The silent tests run
 * frames and ask what is playing and how far it has got. The heard ones open a loopback, so that
 * each frame run can be recorded and its samples measured for loudness, balance and gaps. Running
 * and recording must go in step, one physics step of sound for each frame. The last test leaves
 * sources aside and opens and closes the device itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Speakers.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

class SilentSource : public EngineTest {
protected:
    static AudioSource& SourceWith(std::string_view fields) {
        // fmt reads doubled braces as single ones, so the fields "Loop: true" become "components:
        // {AudioSource: {Loop: true}}".
        return Spawn(fmt::format("components: {{AudioSource: {{{}}}}}", fields)).Require<AudioSource>();
    }
};

TEST_F(SilentSource, PlaysForItsClipsLengthOverItsPitchWhateverTheTimeScale) {
    AudioSource& source = SourceWith("Clip: fire_loop, Pitch: 2, PlayOnEnable: true");
    EXPECT_NEAR(source.Clip.Length(), 4, 0.01);
    Time::SetScale(0);
    // The 4 s clip lasts 2 s at pitch 2. The checks after 117 and 123 frames fall just before and
    // just after that end, and a time scale of 0 must not hold the sound back.
    RunFrames(117);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Elapsed(), 0);
}

TEST_F(SilentSource, LoopsPausesSeeksAndStopsWithItsObject) {
    AudioSource& source = SourceWith("Clip: fire_loop, Loop: true");
    // 3.5 s plus 1 s passes the clip's end at 4 s and wraps round to 0.5 s. The second spent
    // paused adds nothing, and Play goes on from there instead of starting over.
    source.PlayFrom(3.5f);
    RunSeconds(1);
    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.Elapsed(), 0.5, 0.05);

    source.Self().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play on an inactive object must have no effect, or a switched-off object could still be
    // heard.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSource, IsPlayingUntilItsLastOneShotEnds) {
    AudioSource& source = SourceWith("");
    // The source has no clip of its own, so only its one-shots can make it count as playing. The 4
    // s of fire_loop decide the end, though click was started later: still playing at 3.9 s,
    // finished at 4.1 s.
    source.PlayOnce(AudioClip::Named("fire_loop"));
    source.PlayOnce(AudioClip::Named("click"));
    RunSeconds(3.9f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

class HeardSource : public SilentSource {
protected:
    struct Levels {
        float Left = 0;
        float Right = 0;
        float Peak = 0;
    };

    void SetUp() override { ASSERT_TRUE(Speakers::OpenLoopback()); }
    void TearDown() override { Speakers::Close(); }

    /// Runs the game while recording, and gives each ear's RMS. The first moments, where changes ramp, are left out.
    static Levels Listen(float seconds) {
        constexpr int SettlingFrames = 6;
        Levels levels;
        float count = 0;
        // Frames below zero are the settling ones. They are recorded like the others and then
        // thrown away, since leaving them unrecorded would let their sound turn up in the measured
        // part.
        for (int frame = -SettlingFrames; frame < seconds / Time::PhysicsStep; ++frame) {
            RunFrames();
            const std::vector<float> samples = Speakers::Record(Time::PhysicsStep);
            // Samples alternate left and right, so i steps by two and count counts pairs.
            for (size_t i = 0; frame >= 0 && i < samples.size(); i += 2, ++count) {
                levels.Left += Square(samples[i]);
                levels.Right += Square(samples[i + 1]);
                levels.Peak = std::max({levels.Peak, std::abs(samples[i]), std::abs(samples[i + 1])});
            }
        }
        // Until here Left and Right hold sums of squares; dividing by the number of pairs and
        // taking the root makes them RMS levels. The time asked for must be above zero, or this
        // divides by a count of 0.
        return {std::sqrt(levels.Left / count), std::sqrt(levels.Right / count), levels.Peak};
    }

    /// The loudest sample of the left ear in each stretch of this many, from the next frame on.
    static std::vector<float> Envelope(float seconds, int stretch) {
        std::vector<float> left;
        for (int frame = 0; frame < seconds / Time::PhysicsStep; ++frame) {
            RunFrames();
            const std::vector<float> samples = Speakers::Record(Time::PhysicsStep);
            for (size_t i = 0; i < samples.size(); i += 2)
                left.push_back(samples[i]);
        }
        std::vector<float> peaks;
        // Only full stretches count; samples left over at the end are dropped. The search compares
        // absolute values but finds the signed sample, hence the second abs.
        for (size_t i = 0; i + stretch <= left.size(); i += stretch)
            peaks.push_back(std::abs(*std::ranges::max_element(left.begin() + i, left.begin() + i + stretch, {},
                                                               [](float x) { return std::abs(x); })));
        return peaks;
    }
};

TEST_F(HeardSource, VolumeGroupAndListenerMultiply) {
    AudioSource& source = SourceWith("Clip: glaive_loop, Loop: true, PlayOnEnable: true, Output: {Decibels: 0}");
    const float full = Listen(1).Left;
    ASSERT_GT(full, 0.01);

    source.Volume = 0.5f;
    // A change of -6.02 dB halves the amplitude. With the source and the listener at a half each,
    // that gives 0.5 * 0.5 * 0.5 = 0.125 of the first level.
    source.Output->Decibels = -6.02f;
    AudioListener::Volume = 0.5f;
    EXPECT_NEAR(Listen(1).Left / full, 0.125, 0.01);

    Destroy(source.Self());
    EXPECT_EQ(Listen(0.2f).Peak, 0);
}

TEST_F(HeardSource, ASoundThatEndsGlidesOutRatherThanClicking) {
    AudioSource& source = SourceWith("Clip: glaive_loop, Loop: true, PlayOnEnable: true");
    const std::vector<float> playing = Envelope(0.5f, 32);
    const float steady = *std::ranges::max_element(playing);
    ASSERT_GT(steady, 0.05);

    Destroy(source.Self());
    const std::vector<float> ending = Envelope(0.5f, 32);
    // Looks at samples 32 to 159 after the sound was destroyed. A sudden cut would leave them at
    // zero, while a glide still has over a quarter of the steady level there.
    EXPECT_GT(*std::max_element(ending.begin() + 1, ending.begin() + 5), steady / 4);
    EXPECT_EQ(ending.back(), 0);
}

TEST_F(HeardSource, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    SpawnWith<AudioListener>().Self().SetEuler({0, 180, 0});
    AudioSource& source = SourceWith("Clip: glaive_loop, Loop: true, PlayOnEnable: true, Range: 10");
    source.Self().SetPosition({5, 0, 0});
    const Levels east = Listen(1);
    EXPECT_GT(east.Right, 1.5 * east.Left);

    // At 11 units the source is past its Range of 10: nothing may be heard, but it must go on
    // playing so that it can be heard again on coming closer.
    source.Self().SetPosition({0, 0, 11});
    EXPECT_EQ(Listen(0.2f).Peak, 0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(HeardSource, AnyNumberOfSoundsAtAnyVolumeDoesNotClip) {
    AudioSource& source = SourceWith("Volume: 100");
    for (int i = 0; i < 200; ++i)
        source.PlayOnce(AudioClip::Named("blast_huge"), 10);
    // The summed sounds would go far beyond full scale, so the mix has to be held down to about 1.
    // The lower bound makes sure that it is not simply muted.
    EXPECT_THAT(Listen(1).Peak, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.001f)));
}

TEST_F(HeardSource, MusicStreamsPastItsQueueAndAroundItsEnd) {
    AudioSource& source = SourceWith("Clip: Broadsides, Loop: true");
    // Starting 6 s before the end, the loop point falls in the third stretch of 2.5 s. Each
    // stretch is measured alone, so a failure names the place where the music fell silent.
    source.PlayFrom(source.Clip.Length() - 6);
    for (int stretch = 0; stretch < 5; ++stretch)
        EXPECT_GT(Listen(2.5f).Left, 0.03) << "stretch " << stretch;
}

TEST(Speakers, ADeviceOpenedInTheBackgroundEndsAsOneOpenedAtOnceOrClosesUnfinished) {
    // Whether a device can be opened depends on the machine, so the result is kept and the
    // background opening is held to the same one.
    const bool opens = Speakers::Open();
    Speakers::Close();

    Speakers::OpenInBackground();
    Speakers::Close();
    EXPECT_FALSE(Speakers::IsOpen());

    Speakers::OpenInBackground();
    // Suspending waits for the device, since it must not start playing after it.
    Speakers::SetSuspended(true);
    EXPECT_EQ(Speakers::IsOpen(), opens);
    Speakers::Close();
}

} // namespace
} // namespace skerrow
