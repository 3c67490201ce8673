// A sound, as 16-bit samples. The sound device keeps its own copy of a short clip for as long as the clip
// lives; a clip from a bundle then lets its samples go, and decodes them again only if another device asks
// for them. A long clip from a bundle, such as the music, is never held whole: its samples stay in the bundle
// and are read a piece at a time as it plays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/archive.h"

namespace engine {

struct AudioClip : Asset {
    static constexpr std::string_view kTypeName = "AudioClip";

    /// A clip from a bundle that is longer than this is streamed. A stream holds about a second of sound
    /// while it plays and nothing otherwise, so a clip of several seconds costs less streamed than held
    /// whole. The effects, many of which sound at once, are shorter.
    static constexpr double kLongestHeldSeconds = 4;

    int sampleRate = 44100;
    int channels = 1;  ///< 1 or 2. Only a clip of one channel is heard from a direction.
    /// The channels take turns. Empty once a device has its copy, if the clip came from a bundle, and always
    /// empty for a streamed clip: read `sound()` or a Reader then.
    mutable std::vector<std::int16_t> samples;

    double seconds() const {
        return static_cast<double>(samples.empty() ? storedSamples_ : samples.size()) / channels / sampleRate;
    }

    /// Whether the samples are left in the bundle, to be read a piece at a time.
    bool streamed() const { return streamed_; }

    /// The samples, decoded again if they were let go or left in the bundle.
    std::vector<std::int16_t> sound() const;

    /// For a device that has made its own copy: frees the samples if they can be decoded again.
    void letSamplesGo() const {
        if (!source_ || samples.empty()) return;
        storedSamples_ = samples.size();
        samples = std::vector<std::int16_t>();
    }

    void describe(Archive& archive) override;
    void storedAt(Source source) override { source_ = std::move(source); }

    /// Reads a streamed clip's samples front to back from its bundle.
    class Reader {
    public:
        explicit Reader(Ref<AudioClip> clip);

        /// Fills the front of `piece` with the next samples, and says how many. Fewer only at the end.
        std::size_t read(std::span<std::int16_t> piece);

        /// Goes back to the first sample.
        void rewind();

    private:
        Ref<AudioClip> clip_;
        std::optional<Archive> stored_;
        std::size_t left_ = 0;  ///< Samples not yet read.
    };

private:
    Source source_;
    mutable std::size_t storedSamples_ = 0;  ///< While `samples` is empty.
    bool streamed_ = false;
};

}  // namespace engine
