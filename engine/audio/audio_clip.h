// A sound, as 16-bit samples. The sound device keeps its own copy for as long as the clip lives; a clip from
// a bundle then lets its samples go, and decodes them again only if another device asks for them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/archive.h"

namespace engine {

struct AudioClip : Asset {
    static constexpr std::string_view kTypeName = "AudioClip";

    int sampleRate = 44100;
    int channels = 1;  ///< 1 or 2. Only a clip of one channel is heard from a direction.
    /// The channels take turns. Empty once a device has its copy, if the clip came from a bundle: read
    /// `sound()` then.
    mutable std::vector<std::int16_t> samples;

    double seconds() const {
        return static_cast<double>(samples.empty() ? heldSamples_ : samples.size()) / channels / sampleRate;
    }

    /// The samples, decoded again if they were let go.
    std::vector<std::int16_t> sound() const {
        if (!samples.empty() || !source_) return samples;
        AudioClip again;
        Archive stored = source_();
        again.describe(stored);
        return std::move(again.samples);
    }

    /// For a device that has made its own copy: frees the samples if they can be decoded again.
    void letSamplesGo() const {
        if (!source_ || samples.empty()) return;
        heldSamples_ = samples.size();
        samples = std::vector<std::int16_t>();
    }

    void describe(Archive& archive) override {
        archive(sampleRate, channels, samples);
        archive.require(sampleRate > 0 && (channels == 1 || channels == 2) && samples.size() % channels == 0,
                        "a clip has no playable format");
    }
    void storedAt(Source source) override { source_ = std::move(source); }

private:
    Source source_;
    mutable std::size_t heldSamples_ = 0;
};

}  // namespace engine
