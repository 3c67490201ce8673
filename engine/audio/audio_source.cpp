/*
 * Keeps a source's own clock, which `advance` moves by real time scaled by pitch.
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::play() {
    playing_ = running() || loop ? clip : nullptr;
    cursor_ = 0;
    playedOut_ = false;
    // The mixer compares this count, so a restart gets a new voice.
    ++plays_;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    if (!loop) stop();
}

void AudioSource::advance(double seconds) {
    cursor_ += seconds * pitch;
    if (!playing_ || loop || cursor_ < playing_->seconds()) return;
    stop();
    playedOut_ = true;
}

}  // namespace engine
