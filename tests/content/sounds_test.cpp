/*
 * Makes every clip of the game and checks that it can be played as it is: loud enough but not
 * clipped, centred on zero, and ending in silence or in a clean loop. Helpers split a clip into
 * channels and measure level and seam. Smaller tests cover the motors' treble, making clips on two
 * threads, the wrapping of loops and the text notation for tunes and patterns.
 */
#include "content/sounds/sounds.h"

#include <gmock/gmock.h>

#include <future>
#include <numeric>
#include <span>

#include "content/sounds/notation.h"
#include "content/sounds/synth/modules.h"
#include "engine/core/error.h"
#include "game/data/data_assets.h"

namespace content::sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

using namespace game::AudioType;

Signal channelOf(const engine::AudioClip& clip, int channel) {
    Signal signal;
    // Samples of the channels alternate, so channel 1 of a stereo clip takes indices 1, 3, 5 and
    // so on.
    for (std::size_t i = channel; i < clip.samples.size(); i += clip.channels)
        signal.push_back(clip.samples[i] / 32768.0f);
    return signal;
}

// The root of the mean square; `samples` must not be empty.
float levelOf(std::span<const float> samples) {
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    return std::sqrt(power / samples.size());
}

/// A loop must bend no more sharply where its ends meet than it does around them, and must not drop out.
void expectSeamless(Signal loop) {
    constexpr std::size_t kNear = 400;
    // Brings the last 400 samples to the front, so the old end stands at index 399 and the old
    // start at 400. The loop below reads up to index 800 and needs a clip longer than that.
    std::ranges::rotate(loop, loop.end() - kNear);
    float atSeam = 0, around = 0;
    for (std::size_t i = 1; i < 2 * kNear; ++i) {
        // Only the bends centred on 399 and 400 use samples from both sides of the seam.
        float& sharpest = i == kNear - 1 || i == kNear ? atSeam : around;
        sharpest = std::max(sharpest, std::abs(loop[i - 1] - 2 * loop[i] + loop[i + 1]));
    }
    EXPECT_LE(atSeam, around);
    // The first 400 samples are now the clip's end, which must not have faded away.
    EXPECT_GT(levelOf(std::span(loop).first(kNear)), 0.1f * levelOf(loop));
}

TEST(Sounds, EveryClipIsFitToBePlayed) {
    std::size_t bytes = 0;
    for (int type = 0; type < kCount; ++type) {
        SCOPED_TRACE(type);
        const engine::AudioClip clip = soundClip(type);
        bytes += clip.samples.size() * sizeof(clip.samples[0]);
        const bool loops = type == BG_AudioClip || (type >= Car_idle_a && type <= Car_idle_f);
        const bool fromACar = type == Car_explode || type == Car_floor || type >= Car_pozhuang;
        EXPECT_TRUE(!fromACar || clip.channels == 1);
        EXPECT_TRUE(type != BG_AudioClip || clip.seconds() >= 30);
        EXPECT_TRUE(type != UI_click || clip.seconds() < 0.1);

        for (int channel = 0; channel < clip.channels; ++channel) {
            const Signal signal = channelOf(clip, channel);
            const auto [lowest, highest] = std::ranges::minmax(signal);
            EXPECT_LT(std::max(-lowest, highest), gainOf(-1));
            EXPECT_GT(levelOf(signal), gainOf(-26));
            // The mean must be near zero, since a constant offset clicks when a clip starts or
            // stops.
            EXPECT_NEAR(std::accumulate(signal.begin(), signal.end(), 0.0) / signal.size(), 0, 0.003);
            if (loops) {
                expectSeamless(signal);
            } else {
                // A clip that plays once must have died away by its last 20 samples, or it would
                // stop with a click.
                EXPECT_LT(levelOf(std::span(signal).last(20)), gainOf(-60));
            }
        }
    }
    EXPECT_LT(bytes, 6.5 * 1024 * 1024);
    EXPECT_THROW(soundClip(kCount), engine::Error);
}

TEST(Sounds, MotorsAreNotShrillAtTheHighestPitch) {
    constexpr float kHighestPitch = 3.5f, kShrillHertz = 6000;
    for (int type = Car_idle_a; type <= Car_idle_f; ++type) {
        const engine::AudioClip clip = soundClip(type);
        const Signal whole = channelOf(clip, 0);
        // Playing 3.5 times faster raises 1714 Hz to 6000, so the filter cuts there. The last
        // factor allows for the clip's own sample rate: at half of kSampleRate the cutoff becomes
        // 3429.
        const float cutoff = kShrillHertz / kHighestPitch * kSampleRate / clip.sampleRate;
        Signal treble = whole;
        // Each filter keeps its own state, so the two passes need two objects, made afresh for
        // each clip.
        Filter first, second;
        for (float& sample : treble) sample = second.highPass(first.highPass(sample, cutoff), cutoff);
        EXPECT_LT(levelOf(treble), gainOf(-24) * levelOf(whole)) << type;
    }
}

TEST(Sounds, ThreadsMakeTheSameClip) {
    for (const int type : {BG_WinAudioClip, Car_explode, Car_idle_a}) {
        // The launch policy forces a second thread; state shared between the two could make the
        // samples differ.
        auto other = std::async(std::launch::async, soundClip, type);
        const engine::AudioClip mine = soundClip(type);
        EXPECT_TRUE(mine.samples == other.get().samples) << type;
    }
}

TEST(Sounds, LoopKeepsWhatRingsPastItsEnd) {
    Sound sound = Sound::mono({1, 2, 3, 40, 50, 60, 700});
    sound.wrap(3.0 / kSampleRate);
    // What lies past three samples is added from the start again, as often as needed: 1 + 40 +
    // 700, 2 + 50 and 3 + 60.
    EXPECT_THAT(sound.channels[0], ElementsAre(741, 52, 63));
}

TEST(Notation, ReadsTunesAndPatternsAndRefusesSlipsOfThePen) {
    const auto near = [](float hertz) { return FloatNear(hertz, 0.01f); };
    // Fields are start, length and pitch. The rest yields no note but moves the next one to step
    // 5, and the lengths add up to 16.
    EXPECT_THAT(readTune("A4:2  -:3 C#5:1 Bb1:10"),
                ElementsAre(FieldsAre(0, 2, near(440)), FieldsAre(5, 1, near(554.37f)),
                            FieldsAre(6, 10, near(58.27f))));
    // A dash holds the stroke before it and a dot is silent, so "x--" lasts three steps and "o"
    // starts at step 4.
    EXPECT_THAT(readPattern("x--.o3-"),
                ElementsAre(FieldsAre(0, 3, 'x'), FieldsAre(4, 1, 'o'), FieldsAre(5, 2, '3')));
    // In order: a tune one step short, an unknown letter, no octave, a bad accidental, no length,
    // and a zero length though the sum is 16.
    for (const char* slip : {"A4:15", "H4:16", "A:16", "Ax4:16", "A4", "A4:0 A4:16"})
        EXPECT_THROW(readTune(slip), engine::Error) << slip;
}

}  // namespace
}  // namespace content::sound
