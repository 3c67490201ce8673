// Real races, heard through the loopback device.
#include <map>
#include <set>

#include "engine/audio/audio_source.h"
#include "game/data/managers.h"
#include "game/data/player_model.h"
#include "game/launch/game_lanch.h"
#include "game/race/smooth_follow.h"
#include "game/ui/shared_state.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using namespace AudioType;
using engine::AudioSource;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr float kAudible = 0.003f;  ///< 50 dB below full scale.
constexpr double kLongestRace = 300;

// Root mean square, so the sign of a sample does not matter: 0.5 and -0.5 give 0.5. The list must
// not be empty, since 0 / 0 would make the level NaN and every `<` or `>` with it false.
float levelOf(const std::vector<float>& samples) {
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    return std::sqrt(power / samples.size());
}

struct SoundTest : GameTest {
    std::vector<float> recording;
    std::set<int> heard;  ///< The AudioTypes that `listenToEachSource` found audible.
    // Kept by source and not by clip, so that two cars that share an engine clip count as two.
    std::set<const AudioSource*> enginesHeard;

    SoundTest() : GameTest({.runtime = {.audio = engine::AudioOutput::Loopback}}) {}

    engine::Audio& audio() { return game.runtime().audio; }
    std::vector<float> record(double seconds) {
        return audio().record(std::lround(seconds * engine::Audio::kLoopbackRate));
    }

    // The switches go into the store before the launch, so that the game starts with them. The
    // hook is set before the last half second runs, so `recording` already holds that stretch of
    // the menu on return.
    void launch(bool music, bool effects) {
        store().setInt(save_key::kMusic, music);
        store().setInt(save_key::kSound, effects);
        game.launchToMenu();
        game.afterFrame = [this] {
            std::ranges::copy(record(game.frameSeconds()), std::back_inserter(recording));
        };
        game.run(0.5);
    }

    /// What comes out while every other source is turned down. The game stands still meanwhile.
    float soloLevel(const AudioSource& soloist) {
        std::map<AudioSource*, float> volumes;
        for (AudioSource& other : game.scene().running<AudioSource>())
            if (&other != &soloist) volumes[&other] = std::exchange(other.volume, 0);
        audio().update(0);
        // These 5 ms are thrown away, so that sound already on its way does not count in the 30 ms
        // measured next.
        record(0.005);
        const float level = levelOf(record(0.03));
        for (const auto& [other, volume] : volumes) other->volume = volume;
        audio().update(0);
        return level;
    }

    /// From now on each clip, and each car's engine, is listened to by itself until it has been heard.
    void listenToEachSource() {
        // Takes the place of the hook from `launch`, so `recording` stops growing here and keeps
        // only what came before.
        game.afterFrame = [this] {
            const auto clips = AndioMgr::Instance().AudioClips;
            for (const AudioSource& source : game.scene().running<AudioSource>()) {
                // The index in the clip list is the AudioType. A clip that is not in the list
                // gives the list's size, which can land in `heard` as well and then fails a test
                // that names the exact contents.
                const int type = std::ranges::find(clips, source.clip) - clips.begin();
                const bool isEngine = type >= Car_idle_a && type <= Car_idle_f;
                const bool known = isEngine ? enginesHeard.contains(&source) : heard.contains(type);
                // `soloLevel` stands last because it mutes the scene and uses up sound; the cheap
                // checks spare that for sources that are not playing or were already heard.
                if (!source.playing() || known || soloLevel(source) < kAudible) continue;
                heard.insert(type);
                if (isEngine) enginesHeard.insert(&source);
            }
            record(game.frameSeconds());
        };
    }

    /// A click, then a race in which the player never steers, then the first seconds after the finish.
    void clickAndRace() {
        game.run(0.1);
        GameLanch::AudioPlayUI();
        game.run(0.2);
        game.press(game.openRoad());
        // A failed ASSERT leaves only this helper; the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(game.runUntil([] { return SmoothFollow::Bool_GameOver; }, kLongestRace));
        game.run(3);
    }
};

TEST_F(SoundTest, RaceHasMusicSixEnginesACrashAndTheFanfare) {
    launch(true, true);
    listenToEachSource();
    clickAndRace();
    EXPECT_THAT(heard,
                IsSupersetOf({UI_click, BG_AudioClip, Car_pozhuang, BG_WinAudioClip, BG_OverAudioClip}));
    EXPECT_EQ(enginesHeard.size(), 6);

    const engine::AudioClip& music = *AndioMgr::clip(BG_AudioClip);
    // The size of the whole music as 16-bit samples: one minute in stereo at 44100 Hz would be 60
    // * 44100 * 2 * 2 = 10584000 bytes.
    const double musicBytes = music.seconds() * music.sampleRate * music.channels * sizeof(std::int16_t);
    EXPECT_TRUE(music.streamed());
    EXPECT_LT(audio().deviceBytes(), musicBytes / 2) << "the music is never held whole, nor all the sounds";
}

TEST_F(SoundTest, WholeMixIsLoudEnoughAndDoesNotClip) {
    launch(true, true);
    clickAndRace();
    const auto [lowest, highest] = std::ranges::minmax(recording);
    EXPECT_LT(std::max(-lowest, highest), 1);
    EXPECT_GT(levelOf(recording), 0.07f);
}

TEST_F(SoundTest, MusicSwitchLeavesOnlyTheCars) {
    launch(false, true);
    EXPECT_LT(levelOf(recording), kAudible);
    listenToEachSource();
    clickAndRace();
    // The click is barred although the effects are on, and the next test bars it with only the
    // music on: it needs both switches. An empty set would pass here, so the engine count below
    // shows that something was heard.
    EXPECT_THAT(heard, Each(Not(testing::AnyOf(UI_click, BG_AudioClip, BG_WinAudioClip, BG_OverAudioClip))));
    EXPECT_EQ(enginesHeard.size(), 6);
}

TEST_F(SoundTest, EffectsSwitchLeavesOnlyTheMusic) {
    launch(true, false);
    listenToEachSource();
    clickAndRace();
    EXPECT_THAT(heard, ElementsAre(BG_AudioClip));
}

TEST_F(SoundTest, ARequestToStartTheMusicAgainWaitsUntilTheEffectsAreOn) {
    launch(true, false);
    SmoothFollow::BG_AudSource.at(camera_layout::kMusic)->stop();
    GameLanch::PlayeAsource = true;  // As the end of a video asks.
    game.run(0.1);
    recording.clear();
    game.run(1);
    EXPECT_LT(levelOf(recording), kAudible);

    recording.clear();
    MenuCounters::Isvoice = true;
    game.run(1);
    EXPECT_GT(levelOf(recording), 10 * kAudible);
}

TEST_F(SoundTest, BothSwitchesOffIsSilenceUntilTheMusicIsSwitchedOn) {
    launch(false, false);
    game.press(game.openRoad());
    game.run(10);
    EXPECT_LT(std::ranges::max(recording), kAudible);

    recording.clear();
    MenuCounters::IsBGmusic = true;
    game.run(1);
    EXPECT_GT(levelOf(recording), 10 * kAudible);
}

}  // namespace
}  // namespace game
