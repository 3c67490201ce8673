// What is done to a whole sound: echo, reverberation, levels, and the way out to a clip.
#pragma once

#include "content/sounds/synth/signal.h"
#include "engine/audio/audio_clip.h"

namespace content::sound {

/// Adds repeats that go from side to side, each duller and `feedback` times as strong as the last.
void addEcho(Sound& sound, float delaySeconds, float firstGain, float feedback);

/// The sound of a hall alone, in stereo, dying away in `seconds`.
Sound reverb(const Sound& dry, float seconds);

/// Sets the level of the loudest 0.4 s, weighted as the ear does: deep bass counts less and treble more.
void setLoudness(Sound& sound, float decibels);

/// Divides by `ratio` the decibels by which peaks pass `threshold`. It looks ahead, so no peak slips through,
/// and round the ends, so a loop stays seamless.
void compress(Sound& sound, float threshold, float ratio);

/// A dark sound needs only every second or fourth sample. It must have nothing above half of its new rate.
enum class Bandwidth { Full = 1, Half = 2, Quarter = 4 };

/// The finished clip: at that loudness, and with its peaks held below full scale.
engine::AudioClip master(Sound sound, float loudness, Bandwidth bandwidth = Bandwidth::Full);

}  // namespace content::sound
