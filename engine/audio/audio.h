// Makes the scene's audio sources heard, through OpenAL. With no sound device the game runs on in silence.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace engine {

enum class AudioOutput {
    None,
    Device,
    Loopback,  ///< Nothing is played; `record` mixes the sound on demand.
};

class Audio : public Service<Audio> {
public:
    static constexpr int kLoopbackRate = 44100;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// Once a frame, after the scene's.
    void update(double realSeconds);
    void setPaused(bool paused);

    /// The bytes of sound that the device holds: a whole copy of each short clip played, a few small
    /// buffers for each voice of a streamed one.
    std::size_t deviceBytes() const;

    /// The next `frames` of the loopback mix, left and right in turn. Nothing limits it: beyond 1 it would
    /// clip.
    std::vector<float> record(int frames);

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer_;
};

void registerAudioComponents();

}  // namespace engine
