/*
 * Plays synthetic clips through an `Audio` whose mix can be recorded, and judges the result by
 * measuring level, frequency and steps between samples. A test sets up the fixture's source, and
 * `recordInto` then runs the scene, updates the audio and records the same stretch of time, frame
 * by frame. `listen` is the usual way in: it throws away the first frames and returns a settled
 * stretch. Scene time and recorded time advance together, so clip lengths can be checked by
 * counting frames; a few tests deliberately let the two drift apart.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_source.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// One frame holds 10 whole cycles of the 500 hertz tone, so a recording of whole frames measures
// cleanly.
constexpr double kFrameSeconds = 0.02;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kToneHertz = 500;
constexpr float kSilent = 1e-4f;
// A share of the level as `purity` gives it, where 1 is a lone sine at exactly that frequency.
constexpr float kPure = 0.99f;

/// With two channels, only the left one sounds.
Ref<AudioClip> tone(double seconds, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 8000;
    clip->channels = channels;
    // `resize` fills with zeros, and that is what keeps the right channel of a stereo tone silent.
    // 0.3 seconds in mono give 2400 samples.
    clip->samples.resize(std::lround(seconds * clip->sampleRate) * channels);
    // The step skips over the other channels, and `i / channels` is the frame number, so the pitch
    // is the same in mono and stereo.
    for (std::size_t i = 0; i < clip->samples.size(); i += channels)
        clip->samples[i] =
            std::lround(16000 * std::cos(kTurn * kToneHertz * (i / channels) / clip->sampleRate));
    return clip;
}

/// Long enough to be streamed from a bundle. The left channel is a rising sweep and the right a hiss, so that
/// a sample out of place anywhere, or a channel swapped, shows.
Ref<AudioClip> longClip(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 8000;
    clip->channels = 2;
    const auto frames = static_cast<std::size_t>(std::lround(seconds * clip->sampleRate));
    std::uint32_t state = 1;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / clip->sampleRate;
        // The frequency is the rate at which the phase grows, 200 + 200 * time, not the 200 + 100
        // * time in the formula. Over 5.9 seconds it climbs from 200 to 1380 hertz, so no two
        // stretches of the clip are alike.
        clip->samples.push_back(std::lround(12000 * std::sin(kTurn * (200 + 100 * time) * time)));
        // The unsigned state wraps on overflow, as it may. The shift leaves 13 bits, 0 to 8191,
        // which become -4096 to 4095. The seed is fixed, so two clips of one length are equal.
        clip->samples.push_back(static_cast<std::int16_t>((state = state * 1103515245 + 12345) >> 19) - 4096);
    }
    return clip;
}

/// The clip as a bundle gives it back.
Ref<AudioClip> bundled(const TempFolder& folder, const Ref<AudioClip>& clip) {
    // The file name is fixed, so a second call with the same folder writes over the first bundle.
    // The folder has to outlive the clip's playing, since a streamed clip goes on reading from the
    // file.
    BundleWriter writer;
    writer.add("clip", clip);
    writer.write(folder.path() / "sounds.bundle");
    return Bundle::open(folder.path() / "sounds.bundle")->load<AudioClip>("clip");
}

// One side of a recording, at `Audio::kLoopbackRate` samples a second.
struct Channel {
    std::vector<float> samples;

    // The root of the mean square. With no samples it is 0 / 0, not a number, and a comparison
    // with that fails the test.
    float level() const {
        double power = 0;
        for (const float sample : samples) power += sample * sample;
        return std::sqrt(power / samples.size());
    }

    /// The share of the level that lies at that frequency.
    float purity(double hertz) const {
        // Correlating with both a sine and a cosine makes the result independent of phase. A sine
        // of amplitude A over n samples gives a hypotenuse of A * n / 2; times the root of 2 and
        // divided by n that is A / sqrt(2), which is its level, so the share is 1. Pure silence
        // gives 0 / 0 and passes no check.
        double sine = 0, cosine = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            sine += samples[i] * std::sin(kTurn * hertz * i / Audio::kLoopbackRate);
            cosine += samples[i] * std::cos(kTurn * hertz * i / Audio::kLoopbackRate);
        }
        return std::hypot(sine, cosine) * std::sqrt(2) / samples.size() / level();
    }

    // A click is a jump between neighbouring samples that is larger than the tone makes by itself.
    // Fewer than two samples give 0.
    float steepestStep() const {
        float steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        return steepest;
    }
};

// Recording into the same object again appends, so a test can measure across the moment at which
// something changed.
struct Heard {
    Channel left, right;
};

// `source` belongs to `scene`, so it dangles once its object is destroyed. Members go in reverse
// order, so `audio` is gone before `scene` is.
struct AudioTest : testing::Test {
    Scene scene;
    Audio audio{AudioOutput::Loopback};
    AudioSource& source = scene.create("source").add<AudioSource>();

    void playLoop(int channels = 1) {
        // 0.1 seconds hold 50 whole cycles, so the end of the clip meets its start without a jump.
        source.clip = tone(0.1, channels);
        source.loop = true;
        source.play();
    }

    // The order matters: the scene's frame first, then the audio's update, which can take up what
    // the frame changed, and only then the recording of that same span.
    void recordInto(Heard& heard, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.runFrame(kFrameSeconds);
            audio.update(kFrameSeconds);
            hear(heard, kFrameSeconds);
        }
    }

    /// What the device plays meanwhile, however long the game takes over its frame.
    void hear(Heard& heard, double seconds) {
        // The mix alternates left and right samples, so even places belong to the left.
        const std::vector<float> mix = audio.record(std::lround(seconds * Audio::kLoopbackRate));
        for (std::size_t i = 0; i < mix.size(); ++i)
            (i % 2 ? heard.right : heard.left).samples.push_back(mix[i]);
    }

    /// A fifth of a second, after the mixer has had time to glide to any new setting.
    Heard listen() {
        // Two frames are dropped and ten kept. A call thus takes 0.24 seconds of playing time,
        // which the clip lengths in the tests count on.
        Heard gliding, settled;
        recordInto(gliding, 2);
        recordInto(settled, 10);
        return settled;
    }
};

TEST_F(AudioTest, VolumeAndPitchChangeALoopWhileItPlays) {
    playLoop();
    const Heard plain = listen();
    EXPECT_GT(plain.left.level(), 0.05f);
    EXPECT_NEAR(plain.right.level(), plain.left.level(), 1e-3f);

    source.volume = 0.25f;
    // The tone must move with the pitch, to 250, 500 and 1750 hertz, while the level stays at a
    // quarter.
    for (const float pitch : {0.5f, 1.0f, 3.5f}) {
        source.pitch = pitch;
        const Heard heard = listen();
        EXPECT_NEAR(heard.left.level() / plain.left.level(), 0.25f, 0.01f) << pitch;
        EXPECT_GT(heard.left.purity(kToneHertz * pitch), kPure) << pitch;
    }
}

TEST_F(AudioTest, SingleSoundEndsAndPlayingAgainStartsItOver) {
    // One `listen` takes 0.24 of the 0.3 seconds. If the second `play` did not start over, the
    // clip would run out during the second round and `playing` would be false.
    source.clip = tone(0.3);
    for (int play = 0; play < 2; ++play) {
        source.play();
        EXPECT_GT(listen().left.purity(kToneHertz), kPure);
        EXPECT_TRUE(source.playing());
    }
    listen();
    EXPECT_FALSE(source.playing());
    EXPECT_LT(listen().left.level(), kSilent);
}

TEST_F(AudioTest, DisablingEndsASingleSoundButOnlySilencesALoop) {
    for (const bool loop : {false, true}) {
        // The three calls of `listen` take 0.72 seconds, so a silent single sound was ended by the
        // disabling and not by its own length.
        source.clip = tone(2);
        source.loop = loop;
        source.play();
        EXPECT_GT(listen().left.level(), kSilent);
        source.setEnabled(false);
        EXPECT_LT(listen().left.level(), kSilent);
        source.setEnabled(true);
        EXPECT_EQ(listen().left.level() > kSilent, loop);
    }
}

TEST_F(AudioTest, DestroyedSourceFadesOutWithoutAClick) {
    playLoop();
    Heard heard = listen();
    const float steepestOfTone = heard.left.steepestStep();
    // From here on `source` must not be touched. The recording goes on in the same `heard`, so the
    // step across the moment of destruction is measured too.
    source.object().destroy();
    recordInto(heard, 10);
    EXPECT_LT(heard.left.steepestStep(), 1.1f * steepestOfTone);
    EXPECT_LT(listen().left.level(), kSilent);
}

TEST_F(AudioTest, SoundStartedInALongFrameIsHeardToItsEnd) {
    source.clip = tone(0.3);
    source.play();
    // The frame is longer than the clip, yet nothing has been recorded so far. Ending the sound by
    // game time alone would cut it off before the device had played any of it.
    audio.update(0.5);
    EXPECT_GT(listen().left.purity(kToneHertz), kPure);
}

TEST_F(AudioTest, VoicesAreNotUsedUp) {
    source.clip = tone(0.5);
    Heard ignored;
    // Each sound is replaced after 0.02 of its 0.5 seconds. If a voice were not given back on
    // replay, 300 of them would pile up.
    for (int play = 0; play < 300; ++play) {
        source.play();
        recordInto(ignored, 1);
    }
    EXPECT_GT(listen().left.level(), 0.05f);
}

TEST_F(AudioTest, StereoClipKeepsItsSidesApart) {
    playLoop(2);
    const Heard heard = listen();
    EXPECT_GT(heard.left.level(), 0.05f);
    EXPECT_LT(heard.right.level(), kSilent);
}

TEST_F(AudioTest, PlacedSoundComesFromItsSideAndFadesWithDistance) {
    // Away from the origin, so that a position not taken relative to the listener shows.
    const Vec3 place{100, 20, -300};
    SceneObject& ears = scene.create("ears").add<AudioListener>().object();
    ears.setPosition(place);
    source.fullVolumeDistance = 5;
    playLoop();
    const auto from = [&](Vec3 offset) {
        source.object().setPosition(place + offset);
        return listen();
    };

    const Heard right = from(20.0f * kRight);
    EXPECT_GT(right.right.level(), 2 * right.left.level());
    // Beyond the full volume distance the level falls as one over the distance: 5 / 20 against 5 /
    // 80 is a ratio of a quarter.
    EXPECT_NEAR(from(80.0f * kRight).right.level() / right.right.level(), 0.25f, 0.02f);

    // The ears now face what was their right, so a sound straight ahead in the world lies on their
    // left.
    ears.setRotation(rotationAbout(kUp, 90));
    const Heard left = from(20.0f * kForward);
    EXPECT_GT(left.left.level(), 2 * left.right.level());
}

TEST(SilentAudio, SourcesKeepTimeWithNoDevice) {
    // OpenAL Soft picks its backends from this variable. A name that matches none leaves even
    // `AudioOutput::Device` without a device.
    setenv("ALSOFT_DRIVERS", "absent", 1);
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Device}) {
        LogRecorder log;
        Scene scene;
        Audio audio(output);
        AudioSource& source = scene.create("source").add<AudioSource>();
        source.clip = tone(1);
        // At double pitch the clip of one second lasts 0.5: still playing after 0.4, over after
        // 0.6.
        source.pitch = 2;
        source.play();
        audio.setPaused(true);
        audio.setPaused(false);
        audio.update(0.4);
        EXPECT_TRUE(source.playing());
        audio.update(0.2);
        EXPECT_FALSE(source.playing());
        EXPECT_THROW(audio.record(1), Error);
    }
}

TEST_F(AudioTest, LetsABundledClipGoOnceTheDeviceHasItAndDecodesItAgainForAnotherDevice) {
    const TempFolder folder;
    BundleWriter writer;
    writer.add("tone", tone(0.3));
    writer.write(folder.path() / "sounds.bundle");
    const Ref<AudioClip> bundled = Bundle::open(folder.path() / "sounds.bundle")->load<AudioClip>("tone");
    const Ref<AudioClip> made = tone(0.3);

    for (const Ref<AudioClip>& clip : {bundled, made}) {
        source.clip = clip;
        source.play();
        EXPECT_GT(listen().left.purity(kToneHertz), kPure);
        listen();
        EXPECT_FALSE(source.playing()) << "it still ends after its own length";
        EXPECT_DOUBLE_EQ(clip->seconds(), 0.3);
    }
    // The capacity is checked because a vector that is merely cleared keeps its memory.
    EXPECT_EQ(bundled->samples.capacity(), 0u) << "its memory is handed back";
    EXPECT_EQ(made->samples, tone(0.3)->samples) << "a clip made here cannot be decoded again";
    EXPECT_EQ(bundled->sound(), made->samples);

    Audio second{AudioOutput::Loopback};
    source.play();
    scene.runFrame(kFrameSeconds);
    second.update(kFrameSeconds);
    second.update(kFrameSeconds);
    Channel heard;
    const std::vector<float> mix = second.record(std::lround(0.1 * Audio::kLoopbackRate));
    // Only the left samples of the alternating mix are kept.
    for (std::size_t i = 0; i < mix.size(); i += 2) heard.samples.push_back(mix[i]);
    EXPECT_GT(heard.purity(kToneHertz), kPure);
}

TEST_F(AudioTest, StreamedLoopSoundsAsTheWholeClipAndTheDeviceHoldsLittleOfIt) {
    const TempFolder folder;
    const Ref<AudioClip> made = longClip(5.9), streamed = bundled(folder, made);
    ASSERT_TRUE(streamed->streamed());
    EXPECT_FALSE(made->streamed()) << "only a clip from a bundle can be left there";
    EXPECT_EQ(streamed->samples.capacity(), 0u);
    EXPECT_DOUBLE_EQ(streamed->seconds(), 5.9);
    EXPECT_EQ(streamed->sound(), made->samples);
    const std::size_t clipBytes = made->samples.size() * sizeof(std::int16_t);

    // Past the loop point, with the device's buffers refilled many times over.
    source.loop = true;
    // 260 frames are 5.2 seconds, and at this pitch they cover 6.5 seconds of the clip, past its
    // end at 5.9.
    source.pitch = 1.25f;
    std::size_t held[2];
    Heard heard[2];
    // The stream goes first, because the device keeps the whole clip's samples after a stop and
    // they would count towards the stream's share.
    for (int take = 0; take < 2; ++take) {
        source.clip = take == 0 ? streamed : made;
        source.play();
        recordInto(heard[take], 260);
        EXPECT_TRUE(source.playing());
        // Read before the stop, while the voice still holds its buffers.
        held[take] = audio.deviceBytes();
        source.stop();
        Heard ignored;
        // 1.2 seconds for the voice to die away, so that the next take starts from silence.
        recordInto(ignored, 60);
    }
    EXPECT_LT(held[0], clipBytes / 4);
    EXPECT_GE(held[1], clipBytes);
    EXPECT_EQ(audio.deviceBytes(), held[1]) << "a stream's buffers go with its voice";
    EXPECT_EQ(streamed->samples.capacity(), 0u);
    for (auto side : {&Heard::left, &Heard::right}) {
        const std::vector<float>& streamedSide = (heard[0].*side).samples;
        const std::vector<float>& wholeSide = (heard[1].*side).samples;
        ASSERT_EQ(streamedSide.size(), wholeSide.size());
        float worst = 0;
        for (std::size_t i = 0; i < wholeSide.size(); ++i)
            worst = std::max(worst, std::abs(streamedSide[i] - wholeSide[i]));
        // Without this, two silent recordings would agree perfectly and pass.
        EXPECT_GT((heard[1].*side).level(), 0.01f);
        EXPECT_LT(worst, 1e-5f);
    }
}

TEST_F(AudioTest, StreamedClipEndsOnTimeAndALoopOutlastsALongFrame) {
    const TempFolder folder;
    source.clip = bundled(folder, tone(4.5));
    ASSERT_TRUE(source.clip->streamed());
    source.play();
    Heard heard, end;
    recordInto(heard, 200);
    // The first 4 seconds are dropped. `heard` then covers 4.0 to 4.4 and `end` 4.4 to 4.8, while
    // the clip ends at 4.5.
    heard = {};
    recordInto(heard, 20);
    EXPECT_TRUE(source.playing());
    EXPECT_GT(heard.left.purity(kToneHertz), kPure);
    recordInto(end, 20);
    EXPECT_FALSE(source.playing()) << "it ends after its own length";
    // A quarter of the stretch sounds, so the mean square is a quarter and the level, its root, a
    // half.
    EXPECT_NEAR(end.left.level() / heard.left.level(), 0.5f, 0.1f) << "the last tenth of a second of 0.4";
    EXPECT_LT(listen().left.level(), kSilent);

    source.loop = true;
    source.play();
    EXPECT_GT(listen().left.purity(kToneHertz), kPure);
    Heard meanwhile;
    hear(meanwhile, 2);  // More than the device has queued.
    audio.update(2);
    EXPECT_GT(listen().left.purity(kToneHertz), kPure) << "the loop goes on";
    source.setEnabled(false);
    EXPECT_LT(listen().left.level(), kSilent);
    source.setEnabled(true);
    EXPECT_GT(listen().left.purity(kToneHertz), kPure);
}

TEST_F(AudioTest, StreamedClipWhoseBundleIsCutWhilePlayingFallsSilentAndTheGameGoesOn) {
    const TempFolder folder;
    source.clip = bundled(folder, longClip(5));
    source.loop = true;
    source.play();
    EXPECT_GT(listen().left.level(), 0.01f);

    writeFile(folder.path() / "sounds.bundle", "");  // Cut short.
    // Made only after the file is emptied, so the errors in it come from the reading that fails.
    const LogRecorder log;
    // Nearly two seconds, for what was already queued to play out before silence is expected.
    for (int wait = 0; wait < 8; ++wait) ASSERT_NO_THROW(listen());
    EXPECT_LT(listen().left.level(), kSilent);
    EXPECT_FALSE(log.errors.empty());
    EXPECT_TRUE(source.playing()) << "its own account goes on";
}

}  // namespace
}  // namespace engine
