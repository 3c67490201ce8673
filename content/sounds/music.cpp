/*
 * Turns a written score into a finished loop in two passes. First each section is played onto
 * separate stereo tracks, with a running bar counter as the clock; then the tracks are echoed,
 * folded to the loop's length, ducked, levelled and summed with one shared reverb. The counter
 * links the passes: after the last section it holds the number of bars, and so the length of the
 * loop. The mix therefore has to come last, and it uses the recording up.
 */
#include "content/sounds/music.h"

#include <array>

#include "content/sounds/notation.h"
#include "content/sounds/synth/modules.h"
#include "content/sounds/synth/studio.h"
#include "engine/core/error.h"

namespace content::sound {
namespace {

using engine::at;

enum Track {
    kKick,
    kSnare,
    kHats,
    kToms,
    kCrash,
    kRiser,
    kBass,
    kStrings,
    kStabs,
    kArpeggio,
    kLead,
    kTrackCount
};

/// A track's settings on the mixing desk.
struct Strip {
    float loudness;     ///< Decibels, where the track is loudest.
    float reverb = 0;   ///< The share sent to the hall.
    float echo = 0;     ///< The gain of the first repeat.
    float ducking = 0;  ///< The share by which it gives way to each kick, which makes the band pump.
};

// Looked up by Track, so the order has to match the enum's. An entry left out at the end would
// still compile and put its track at 0 decibels, far above the rest.
constexpr std::array<Strip, kTrackCount> kDesk{{
    /* kick */ {.loudness = -21},
    /* snare */ {.loudness = -22, .reverb = 0.2f},
    /* hats */ {.loudness = -30, .reverb = 0.05f},
    /* toms */ {.loudness = -21, .reverb = 0.2f},
    /* crash */ {.loudness = -26, .reverb = 0.2f},
    /* riser */ {.loudness = -27, .reverb = 0.4f},
    /* bass */ {.loudness = -21, .ducking = 0.65f},
    /* strings */ {.loudness = -25, .reverb = 0.3f, .ducking = 0.7f},
    /* stabs */ {.loudness = -23, .reverb = 0.25f, .ducking = 0.3f},
    /* arpeggio */ {.loudness = -28, .reverb = 0.25f, .echo = 0.35f, .ducking = 0.4f},
    /* lead */ {.loudness = -17, .reverb = 0.22f, .echo = 0.24f, .ducking = 0.1f},
}};

constexpr float kLegato = 0.85f;  ///< The share of its written length for which a note is held.
constexpr float kHallSeconds = 1.6f;
constexpr float kDuckSeconds = 0.22f;
constexpr int kEchoSteps = 3;

int digit(const Hit& hit) {
    return hit.symbol - '0';
}

float force(const Hit& hit) {
    return hit.symbol == 'x' ? 1 : digit(hit) / 10.0f;
}

class Recording {
public:
    explicit Recording(double beatsPerMinute) : stepSeconds_(60 / beatsPerMinute / 4) {
        tracks_.fill(Sound::stereo());
    }

    void play(const Section& section) {
        for (const int side : {-1, 1}) tracks_[kCrash].add(cymbal(0.5f, bar_ + side), time(0), 1, side);
        for (const Bar& bar : section.bars) {
            // The address tells the last bar apart even if an earlier one has the same contents,
            // so `bar` must stay a reference.
            playDrums(&bar == &section.bars.back() ? section.fill : section.groove);
            playChord(section, readPitches(bar.chord));
            for (const Note& note : readTune(bar.tune))
                tracks_[kLead].add(section.lead(note.hertz, held(note.steps)), time(note.step),
                                   section.leadGain);
            ++bar_;
        }
        // `bar_` now stands just past the section, so the riser is placed by counting back from
        // there. For two bars of riser after bar 11, it starts at step 192 - 32 = 160.
        const int riserSteps = section.riserBars * kStepsPerBar;
        for (const int side : {-1, 1})
            tracks_[kRiser].add(riser(riserSteps * stepSeconds_, bar_ + side), time(-riserSteps), 1, side);
    }

    Sound mixDown() && {
        const Signal dip = kickDips();
        Sound mix = Sound::stereo(), hall = Sound::stereo();
        for (int i = 0; i < kTrackCount; ++i) {
            const Strip& strip = kDesk[i];
            Sound track = std::move(tracks_[i]);
            // The echo comes before the wrap, so repeats that run past the end are heard at the
            // loop's start. The wrap also gives the track as many samples as `dip`, which is read
            // alongside it below.
            addEcho(track, kEchoSteps * stepSeconds_, strip.echo, 0.45f);
            track.wrap(time(0));
            for (Signal& channel : track.channels)
                for (std::size_t n = 0; n < channel.size(); ++n) channel[n] *= 1 - strip.ducking * dip[n];
            // Set after echo and ducking, so that the desk's figure holds for what is heard and
            // the hall gets its share of the levelled track.
            setLoudness(track, strip.loudness);
            mix.add(track);
            hall.add(track, 0, strip.reverb);
        }
        mix.add(reverb(hall, kHallSeconds));
        // The hall rings on for 1.6 s past the end, so the mix is folded once more.
        mix.wrap(time(0));
        compress(mix, -6, 2);
        return mix;
    }

private:
    /// When that step of the current bar begins.
    double time(int step) const { return (bar_ * kStepsPerBar + step) * stepSeconds_; }
    float held(int steps) const { return static_cast<float>(steps * stepSeconds_) * kLegato; }

    void playDrums(const Drums& drums) {
        constexpr std::array kTomHertz{92.5f, 123.5f, 165.0f};
        for (const Hit& hit : readPattern(drums.kick)) {
            tracks_[kKick].add(kick_, time(hit.step), force(hit));
            // Only the time is kept: a soft kick ducks the band as deeply as a full one.
            kickTimes_.push_back(time(hit.step));
        }
        for (const Hit& hit : readPattern(drums.snare))
            tracks_[kSnare].add(snare_, time(hit.step), force(hit));
        for (const Hit& hit : readPattern(drums.hats)) {
            // An 'o' is no digit and would come out of force() as 6.3, so its strength is set
            // apart.
            const bool open = hit.symbol == 'o';
            tracks_[kHats].add(cymbal(open ? 0.07f : 0.02f, hit.step), time(hit.step),
                               open ? 0.7f : force(hit), 0.3f);
        }
        // A digit here picks the drum and its place from left to right; the strength stays 1.
        for (const Hit& hit : readPattern(drums.toms))
            tracks_[kToms].add(tom(at(kTomHertz, digit(hit))), time(hit.step), 1, 0.5f * (digit(hit) - 1));
    }

    void playChord(const Section& section, const std::vector<float>& chord) {
        constexpr std::array kBassRatios{1.0f, 1.5f, 2.0f};
        for (const Hit& hit : readPattern(section.bassLine))
            tracks_[kBass].add(bass(at(chord, 0) * at(kBassRatios, digit(hit)), held(hit.steps)),
                               time(hit.step));
        for (const Hit& hit : readPattern(section.arpeggio)) {
            tracks_[kArpeggio].add(pluck(2 * at(chord, digit(hit)), held(hit.steps)), time(hit.step), 1,
                                   hit.step % 2 ? 0.6f : -0.6f);
        }
        // Starts at 1, because chord[0] belongs to the bass.
        for (std::size_t i = 1; i < chord.size(); ++i) {
            addWide(tracks_[kStrings], strings, chord[i], time(0), kStepsPerBar * stepSeconds_,
                    section.stringsGain);
            for (const Hit& hit : readPattern(section.stabs))
                addWide(tracks_[kStabs], stab, chord[i], time(hit.step), held(hit.steps), force(hit));
        }
    }

    /// Rises to 1 at each kick and falls back to 0.
    Signal kickDips() const {
        // Full after 4 ms, held to 20 ms and gone 200 ms later.
        const Signal dip =
            render(kDuckSeconds, [](float t) { return gate(t, 0.004f, 0.02f, kDuckSeconds - 0.02f); });
        Sound dips = Sound::mono({});
        for (const double start : kickTimes_) mixInto(dips.channels[0], dip, start);
        dips.wrap(time(0));
        return dips.channels[0];
    }

    const Signal kick_ = kick(), snare_ = snare();
    double stepSeconds_;
    int bar_ = 0;
    std::array<Sound, kTrackCount> tracks_;
    std::vector<double> kickTimes_;
};

}  // namespace

Sound perform(const Score& score) {
    Recording recording(score.beatsPerMinute);
    for (const Section& section : score.sections) recording.play(section);
    return std::move(recording).mixDown();
}

}  // namespace content::sound
