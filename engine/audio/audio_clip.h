// A sound, as 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/archive.h"

namespace engine {

struct AudioClip : Asset {
    static constexpr std::string_view kTypeName = "AudioClip";

    int sampleRate = 44100;
    int channels = 1;                   ///< 1 or 2. Only a clip of one channel is heard from a direction.
    std::vector<std::int16_t> samples;  ///< The channels take turns.

    double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

    void describe(Archive& archive) override {
        archive(sampleRate, channels, samples);
        archive.require(sampleRate > 0 && (channels == 1 || channels == 2) && samples.size() % channels == 0,
                        "a clip has no playable format");
    }
};

}  // namespace engine
