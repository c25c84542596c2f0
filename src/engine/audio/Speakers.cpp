#include "engine/audio/Speakers.h"

#include "engine/audio/ClipReader.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>

namespace skerrow {
namespace {

constexpr int MaxVoices = 128;
constexpr int LoopbackRate = 32000;

/// Callers ask for volumes far above 1 to mean "loud". Past this, one sound would make the limiter drown the rest.
constexpr float MaxGain = 2;

/// A voice that ends while it is heard is turned down rather than cut off, which would click: the mixer glides to a
/// new gain over a few hundredths of a second, and the source is freed once that is certainly over.
constexpr auto ReleaseTime = std::chrono::milliseconds(250);

constexpr float LongestUnstreamedSeconds = 10;
/// A stream keeps four seconds queued, to play on through a slow frame, and decodes them in small pieces.
constexpr int StreamBuffers = 16;
constexpr int StreamBuffersPerSecond = 4;
constexpr int StreamBuffersPerUpdate = 2;

void Fill(ALuint buffer, const ClipReader& reader, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), reader.Rate());
}

/// A source whose voice has ended, falling silent, with the buffers that it may still be reading.
struct Release {
    ALuint Source;
    std::vector<ALuint> Buffers;
    std::chrono::steady_clock::time_point FreedAt;
};

/// An open device, with the short clips that it has decoded.
struct Device {
    Device(ALCdevice* handle, ALCcontext* context) : Handle(handle), Context(context) {
        alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Closing frees every source and buffer that is left.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
        alcCloseDevice(Handle);
    }

    /// Frees the released sources that have fallen silent.
    void FreeReleased() {
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(Released, [&](Release& release) {
            if (now < release.FreedAt)
                return false;
            alSourceStop(release.Source);
            alSourcei(release.Source, AL_BUFFER, 0);
            alDeleteSources(1, &release.Source);
            alDeleteBuffers(static_cast<ALsizei>(release.Buffers.size()), release.Buffers.data());
            --Voices;
            return true;
        });
    }

    ALCdevice* Handle;
    ALCcontext* Context;
    std::map<std::filesystem::path, ALuint> Decoded;
    std::vector<Release> Released;
    /// Sources in use, released ones among them.
    int Voices = 0;
};

std::shared_ptr<Device> Current;
/// The system's device while it is still being opened, which can take a tenth of a second.
std::future<ALCdevice*> Opening;

/// What all voices share. One that outlives its device does nothing.
class SourceVoice : public Voice {
public:
    SourceVoice() : Owner(Current) {
        ++Current->Voices;
        alGenSources(1, &Source);
        alSourcei(Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(Source, AL_ROLLOFF_FACTOR, 0);
        alSourcef(Source, AL_MAX_GAIN, MaxGain);
        alSourcei(Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~SourceVoice() override {
        if (const auto device = Owner.lock()) {
            alSourcef(Source, AL_GAIN, 0);
            device->Released.push_back({Source, std::move(Buffers), std::chrono::steady_clock::now() + ReleaseTime});
        }
    }

protected:
    bool HasDevice() const { return !Owner.expired(); }

    void Apply(const VoiceSettings& settings) const {
        alSourcef(Source, AL_GAIN, std::clamp(settings.Gain, 0.f, MaxGain));
        alSourcef(Source, AL_PITCH, settings.Pitch);
        alSource3f(Source, AL_POSITION, settings.Pan, 0, -1);
    }

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(Source, property, &value);
        return value;
    }

    ALuint Source = 0;
    /// Those that the source reads from and no other, freed with it.
    std::vector<ALuint> Buffers;

private:
    std::weak_ptr<Device> Owner;
};

class DecodedVoice final : public SourceVoice {
public:
    DecodedVoice(ALuint buffer, float position, const VoiceSettings& settings) {
        alSourcei(Source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(Source, AL_SEC_OFFSET, position);
        Update(settings);
        alSourcePlay(Source);
    }

    void Update(const VoiceSettings& settings) override {
        if (!HasDevice())
            return;
        Apply(settings);
        alSourcei(Source, AL_LOOPING, settings.Loop);
    }
};

class StreamedVoice final : public SourceVoice {
public:
    StreamedVoice(ClipReader reader, float position, const VoiceSettings& settings) : Reader(std::move(reader)) {
        Buffers.resize(StreamBuffers);
        alGenBuffers(StreamBuffers, Buffers.data());
        Spare = Buffers;
        Reader.Seek(position);
        Update(settings);
    }

    void Update(const VoiceSettings& settings) override {
        if (!HasDevice())
            return;
        Apply(settings);
        const bool ranDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(Source, 1, &Spare.emplace_back());
        for (int i = 0; i < StreamBuffersPerUpdate && !Spare.empty(); ++i)
            QueueNextPiece(settings.Loop);
        if (ranDry && Spare.size() < Buffers.size())
            alSourcePlay(Source);
    }

private:
    void QueueNextPiece(bool loop) {
        const int frames = Reader.Rate() / StreamBuffersPerSecond;
        auto samples = Reader.Read(frames);
        if (samples.empty() && loop) {
            Reader.Seek(0);
            samples = Reader.Read(frames);
        }
        if (samples.empty())
            return;
        Fill(Spare.back(), Reader, samples);
        alSourceQueueBuffers(Source, 1, &Spare.back());
        Spare.pop_back();
    }

    ClipReader Reader;
    std::vector<ALuint> Spare;
};

bool Adopt(ALCdevice* handle, std::vector<ALCint> attributes) {
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = handle ? alcCreateContext(handle, attributes.data()) : nullptr) {
        Current = std::make_shared<Device>(handle, context);
        return true;
    }
    if (handle)
        alcCloseDevice(handle);
    Log::Warning("No sound device could be opened; the game will be silent.");
    return false;
}

/// What the sound system's own libraries say goes to the game's log, whose terminal shows the game's sentences only.
__attribute__((format(printf, 5, 6))) void RouteLowLevelMessage(const char* file, int line, const char* function, int,
                                                                const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("sound: {}:{} {}: {}", file ? file : "", line, function ? function : "", text);
}

/// Before the first device is opened: the mixer reads its log level then, and the system's sound library, which the
/// mixer loads for itself, prints every failed probe unless given a handler.
void QuietenSoundLibraries() {
    static const bool done = [] {
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (void* library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL))
            if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(library, "snd_lib_error_set_handler")))
                setHandler(&RouteLowLevelMessage);
        return true;
    }();
    (void)done;
}

/// Takes over the device that was being opened: at once when it is ready, or, if asked to wait, when it is.
void Settle(bool wait) {
    using namespace std::chrono_literals;
    if (Opening.valid() && (wait || Opening.wait_for(0s) == std::future_status::ready))
        Adopt(Opening.get(), {});
}

} // namespace

bool Speakers::Open() {
    QuietenSoundLibraries();
    Close();
    return Adopt(alcOpenDevice(nullptr), {});
}

void Speakers::OpenInBackground() {
    QuietenSoundLibraries();
    Close();
    Opening = std::async(std::launch::async, [] { return alcOpenDevice(nullptr); });
}

bool Speakers::OpenLoopback() {
    QuietenSoundLibraries();
    Close();
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate});
}

void Speakers::Close() {
    if (Opening.valid())
        if (ALCdevice* handle = Opening.get())
            alcCloseDevice(handle);
    Current.reset();
}

bool Speakers::IsOpen() {
    Settle(false);
    if (Current)
        Current->FreeReleased();
    return Current != nullptr;
}

void Speakers::SetSuspended(bool suspended) {
    Settle(true);
    if (Current)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(Current->Handle);
}

std::vector<float> Speakers::Record(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * LoopbackRate));
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (Current)
        alcRenderSamplesSOFT(Current->Handle, samples.data(), frames);
    return samples;
}

std::unique_ptr<Voice> Speakers::Start(const std::filesystem::path& file, float position,
                                       const VoiceSettings& settings) {
    if (!IsOpen() || Current->Voices == MaxVoices)
        return nullptr;
    auto decoded = Current->Decoded.find(file);
    if (decoded == Current->Decoded.end()) {
        ClipReader reader(file);
        if (reader.Length() > LongestUnstreamedSeconds)
            return std::make_unique<StreamedVoice>(std::move(reader), position, settings);
        decoded = Current->Decoded.emplace(file, 0).first;
        alGenBuffers(1, &decoded->second);
        Fill(decoded->second, reader, reader.Read(reader.Frames()));
    }
    return std::make_unique<DecodedVoice>(decoded->second, position, settings);
}

} // namespace skerrow
