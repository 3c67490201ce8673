/*
 * Converts a clip to and from its stored form: a checked head of rate, channels and sample count,
 * then the samples. Loading stops after the head if the clip is to be streamed. A Reader then
 * opens the source afresh on each rewind, parses the head again and counts down the samples left.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine {
namespace {

/// The stored form's head, which ends with the number of samples that follow it.
std::size_t describeFormat(Archive& archive, AudioClip& clip) {
    archive(clip.sampleRate, clip.channels);
    const std::size_t count = archive.length(clip.samples.size(), sizeof(std::int16_t));
    archive.require(
        clip.sampleRate > 0 && (clip.channels == 1 || clip.channels == 2) && count % clip.channels == 0,
        "a clip has no playable format");
    return count;
}

}  // namespace

std::vector<std::int16_t> AudioClip::sound() const {
    if (!samples.empty() || !source_) return samples;
    // This clip has no source of its own, so `describe` reads every sample into it, even for a
    // streamed clip.
    AudioClip again;
    Archive stored = source_();
    again.describe(stored);
    return std::move(again.samples);
}

void AudioClip::describe(Archive& archive) {
    const std::size_t count = describeFormat(archive, *this);
    if (archive.reading()) {
        // The source must be set before this runs, or a long clip is held whole. At 44100 Hz in
        // stereo, 352800 samples last exactly 4 seconds and are still held.
        streamed_ = source_ && static_cast<double>(count) / channels / sampleRate > kLongestHeldSeconds;
        if (streamed_) {
            storedSamples_ = count;
            return;
        }
        samples.resize(count);
    }
    archive.values(std::span(samples));
}

AudioClip::Reader::Reader(Ref<AudioClip> clip) : clip_(std::move(clip)) {
    if (!clip_->streamed()) fail("only a streamed clip is read a piece at a time");
    rewind();
}

void AudioClip::Reader::rewind() {
    stored_.emplace(clip_->source_());
    AudioClip head;
    left_ = describeFormat(*stored_, head);
    stored_->require(head.sampleRate == clip_->sampleRate && head.channels == clip_->channels &&
                         left_ == clip_->storedSamples_,
                     "a streamed clip is stored otherwise than it was");
}

std::size_t AudioClip::Reader::read(std::span<std::int16_t> piece) {
    const std::size_t count = std::min(piece.size(), left_);
    stored_->values(piece.first(count));
    left_ -= count;
    return count;
}

}  // namespace engine
