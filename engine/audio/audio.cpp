#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

/// Room for the music, six engines and a pile-up at once.
constexpr float kMasterGain = 0.46f;
constexpr ALCint kVoiceCount = 96;

/// Within this share of its full-volume distance, a sound is heard from all around.
constexpr float kSurroundingShare = 0.3f;

/// The device mixes in blocks and glides to a new gain over one block; this is time enough for that.
constexpr double kFadeSeconds = 0.1;
constexpr double kLongestLagSeconds = 1;

/// A streamed clip is queued this far ahead of the device, which outlasts any frame of a race, in a few
/// buffers, each refilled once the device has played it.
constexpr int kQueuedBuffers = 4;
constexpr double kBufferSeconds = 0.25;

/// OpenAL's world is right-handed.
Vec3 mirrored(Vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

/// The library lists its resamplers from worst to best. Its default adds a whistle to clips of a low rate.
ALint bestResampler() {
    return alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
}

ALenum formatOf(const AudioClip& clip) {
    return clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

ALint bytesIn(ALuint buffer) {
    ALint size = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    return size;
}

/// What a voice plays of a streamed clip: a few buffers, refilled from the clip's bundle as the device plays
/// them. A loop goes on from its start within the same buffer, so that nothing marks the seam. A clip that
/// cannot be read, because its bundle was damaged since it was opened, ends there.
class Stream {
public:
    bool loop = false;

    explicit Stream(const Ref<AudioClip>& clip)
        : clip_(clip),
          format_(formatOf(*clip)),
          rate_(clip->sampleRate),
          piece_(static_cast<std::size_t>(std::lround(kBufferSeconds * clip->sampleRate)) * clip->channels) {
        alGenBuffers(kQueuedBuffers, buffers_.data());
    }
    ~Stream() { alDeleteBuffers(kQueuedBuffers, buffers_.data()); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void start(ALuint voice) {
        for (ALuint& buffer : buffers_) {
            if (fill(buffer)) alSourceQueueBuffers(voice, 1, &buffer);
        }
    }

    void refill(ALuint voice) {
        ALint played = 0;
        alGetSourcei(voice, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0 && !ended_; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice, 1, &buffer);
            if (fill(buffer)) alSourceQueueBuffers(voice, 1, &buffer);
        }
        // A frame longer than the queue let the voice run dry, which stops it. It goes on where it stopped.
        ALint state = AL_STOPPED;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED && !ended_) alSourcePlay(voice);
    }

    ALint bytes() const {
        ALint total = 0;
        for (const ALuint buffer : buffers_) total += bytesIn(buffer);
        return total;
    }

private:
    bool fill(ALuint buffer) {
        std::size_t filled = 0;
        try {
            if (!reader_) reader_.emplace(clip_);
            filled = reader_->read(piece_);
            while (loop && filled < piece_.size()) {
                reader_->rewind();
                const std::size_t more = reader_->read(std::span(piece_).subspan(filled));
                if (more == 0) break;
                filled += more;
            }
        } catch (const Error& error) {
            logError(error.what());
            filled = 0;
        }
        ended_ = filled == 0;
        if (ended_) return false;
        alBufferData(buffer, format_, piece_.data(), static_cast<ALsizei>(filled * sizeof(std::int16_t)),
                     rate_);
        return true;
    }

    Ref<AudioClip> clip_;
    std::optional<AudioClip::Reader> reader_;
    ALenum format_;
    ALsizei rate_;
    std::vector<std::int16_t> piece_;
    std::array<ALuint, kQueuedBuffers> buffers_{};
    bool ended_ = false;
};

/// Each sound system that is tried and is not there complains at length on stderr.
ALCdevice* openDeviceQuietly() {
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

}  // namespace

struct Audio::Mixer {
    struct Voice {
        Handle<AudioSource> source;
        int play = 0;  ///< Which of the source's plays this is.
        ALuint name = 0;
        std::unique_ptr<Stream> stream;  ///< For a streamed clip.
    };

    /// A voice that has lost its source and is dying away.
    struct Tail {
        ALuint name;
        double secondsLeft;
        std::unique_ptr<Stream> stream;
    };

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    std::map<Ref<AudioClip>, ALuint> buffers;
    std::vector<Voice> voices;
    std::vector<Tail> tails;

    ~Mixer() {
        for (const Voice& voice : voices) alDeleteSources(1, &voice.name);
        for (const Tail& tail : tails) alDeleteSources(1, &tail.name);
        voices.clear();  // Their streams' buffers, now that no source holds them.
        tails.clear();
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint buffer(const Ref<AudioClip>& clip) {
        const auto [entry, added] = buffers.try_emplace(clip, 0);
        if (added) {
            alGenBuffers(1, &entry->second);
            const auto upload = [&](const std::vector<std::int16_t>& samples) {
                alBufferData(entry->second, formatOf(*clip), samples.data(),
                             static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate);
            };
            if (clip->samples.empty()) {
                upload(clip->sound());
            } else {
                upload(clip->samples);
            }
            clip->letSamplesGo();
        }
        return entry->second;
    }

    void listen() {
        Pose ears;
        for (const AudioListener& listener : scene().running<AudioListener>())
            ears = listener.object().pose();
        const Vec3 position = mirrored(ears.position);
        const Vec3 axes[] = {mirrored(ears.rotation * kForward), mirrored(ears.rotation * kUp)};
        alListenerfv(AL_POSITION, &position.x);
        alListenerfv(AL_ORIENTATION, &axes[0].x);
    }

    /// A voice whose source has played to the end is left to finish, since the device lags behind the
    /// source's own account. One that was cut short is faded, since stopping it would click.
    void releaseEndedVoices() {
        std::erase_if(voices, [this](Voice& voice) {
            const bool current = voice.source && voice.source->plays_ == voice.play;
            if (current && voice.source->playing()) return false;
            const bool playedOut = current && voice.source->playedOut_;
            if (!playedOut) alSourcef(voice.name, AL_GAIN, 0);
            tails.push_back(
                {voice.name, playedOut ? kLongestLagSeconds : kFadeSeconds, std::move(voice.stream)});
            return true;
        });
    }

    /// A stream is fed until its voice is gone, so that a tail plays out or fades as it would from a whole
    /// clip.
    void dropOldTails(double realSeconds) {
        std::erase_if(tails, [&](Tail& tail) {
            tail.secondsLeft -= realSeconds;
            if (tail.secondsLeft > 0) {
                if (tail.stream) tail.stream->refill(tail.name);
                return false;
            }
            alDeleteSources(1, &tail.name);
            return true;
        });
    }

    ALint bytes() const {
        ALint total = 0;
        for (const auto& [clip, buffer] : buffers) total += bytesIn(buffer);
        for (const Voice& voice : voices) total += voice.stream ? voice.stream->bytes() : 0;
        for (const Tail& tail : tails) total += tail.stream ? tail.stream->bytes() : 0;
        return total;
    }

    void sound(AudioSource& source) {
        auto voice = std::ranges::find(voices, Handle<AudioSource>(source), &Voice::source);
        const bool starting = voice == voices.end();
        if (starting) {
            voice = voices.insert(voice, {source, source.plays_});
            alGenSources(1, &voice->name);
            if (source.playing_->streamed()) {
                voice->stream = std::make_unique<Stream>(source.playing_);
            } else {
                alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(buffer(source.playing_)));
            }
            alSourcei(voice->name, AL_SOURCE_RESAMPLER_SOFT, bestResampler());
            alSourcei(voice->name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Or stereo would be narrowed.
        }
        const bool placed = source.fullVolumeDistance > 0;
        const Vec3 position = placed ? mirrored(source.object().position()) : Vec3(0);
        alSourcei(voice->name, AL_SOURCE_RELATIVE, !placed);
        alSourcefv(voice->name, AL_POSITION, &position.x);
        alSourcef(voice->name, AL_REFERENCE_DISTANCE, placed ? source.fullVolumeDistance : 1);
        alSourcef(voice->name, AL_SOURCE_RADIUS, kSurroundingShare * source.fullVolumeDistance);
        alSourcef(voice->name, AL_GAIN, std::clamp(source.volume, 0.0f, 1.0f));
        alSourcef(voice->name, AL_PITCH, std::max(source.pitch, 0.01f));
        if (voice->stream) {
            voice->stream->loop = source.loop;
            if (starting) {
                voice->stream->start(voice->name);
            } else {
                voice->stream->refill(voice->name);
            }
        } else {
            alSourcei(voice->name, AL_LOOPING, source.loop);
        }
        if (starting) alSourcePlay(voice->name);
    }
};

void registerAudioComponents() {
    registerComponent<AudioSource, AudioListener>();
}

Audio::Audio(AudioOutput output) {
    if (output == AudioOutput::None) return;
    const bool loopback = output == AudioOutput::Loopback;
    std::vector<ALCint> settings{ALC_MONO_SOURCES,        kVoiceCount, ALC_MAX_AUXILIARY_SENDS, 0,
                                 ALC_OUTPUT_LIMITER_SOFT, !loopback};
    if (loopback) {
        settings.insert(settings.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    settings.push_back(0);

    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openDeviceQuietly();
    ALCcontext* context = device ? alcCreateContext(device, settings.data()) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        logPlain("no sound device: playing in silence");
        return;
    }
    alcMakeContextCurrent(context);
    alListenerf(AL_GAIN, kMasterGain);
    mixer_.reset(new Mixer{device, context, loopback});
}

Audio::~Audio() = default;

void Audio::update(double realSeconds) {
    if (mixer_) {
        // The listener and the sources race along together, so the mixer must never see one moved without the
        // other.
        alcSuspendContext(mixer_->context);
        mixer_->listen();
        mixer_->dropOldTails(realSeconds);
        mixer_->releaseEndedVoices();
    }
    for (AudioSource& source : scene().running<AudioSource>()) {
        if (mixer_ && source.playing()) mixer_->sound(source);
        source.advance(realSeconds);
    }
    if (mixer_) alcProcessContext(mixer_->context);
}

void Audio::setPaused(bool paused) {
    if (mixer_ && !mixer_->loopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mixer_->device);
}

std::size_t Audio::deviceBytes() const {
    return mixer_ ? static_cast<std::size_t>(mixer_->bytes()) : 0;
}

std::vector<float> Audio::record(int frames) {
    if (!mixer_ || !mixer_->loopback) fail("there is no loopback device to record from");
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(mixer_->device, samples.data(), frames);
    return samples;
}

}  // namespace engine
