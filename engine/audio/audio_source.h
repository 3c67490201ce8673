// Sources of sound, and the listener. A source keeps its own account of what it is playing, so the game
// behaves the same with a sound device or without; the Audio service makes it heard.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Disabling a source ends a single sound. A loop is only silenced, and is heard again once it is enabled.
class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioSource";

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Above 0, the sound comes from its object and fades beyond this distance.
    float fullVolumeDistance = 0;

    /// From the beginning, also if it was playing.
    void play();
    void stop() { playing_ = nullptr; }
    bool playing() const { return playing_ && running(); }

    void describe(Archive& archive) override {
        archive(clip, volume, pitch, loop, playOnEnable, fullVolumeDistance);
    }

private:
    friend class Audio;

    void onEnable() override;
    void onDisable() override;

    /// Lets real time pass.
    void advance(double seconds);

    Ref<AudioClip> playing_;
    double cursor_ = 0;  ///< Seconds into the clip.
    int plays_ = 0;
    bool playedOut_ = false;  ///< The last play reached the end of its clip.
};

/// Sounds are heard from the object of the newest listener, or from the origin if there is none.
class AudioListener : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioListener";
};

}  // namespace engine
