#include "content/sounds/sounds.h"

#include "content/sounds/crowd.h"
#include "content/sounds/impacts.h"
#include "content/sounds/jingles.h"
#include "content/sounds/motors.h"
#include "content/sounds/music.h"
#include "content/sounds/synth/studio.h"
#include "engine/core/error.h"
#include "game/data/data_assets.h"

namespace content {
namespace {

using namespace sound;

constexpr Skid kLongSkid{
    .seconds = 0.7f, .fromHertz = 1080, .toHertz = 860, .judderHertz = 31, .judder = 0.25f};
constexpr Skid kChirp{.seconds = 0.5f, .fromHertz = 1150, .toHertz = 1320, .judderHertz = 47, .judder = 0.2f};
constexpr Skid kJudderingSkid{
    .seconds = 0.85f, .fromHertz = 880, .toHertz = 700, .judderHertz = 11, .judder = 0.7f};

engine::AudioClip motorClip(int index, float loudness) {
    return master(run(engine::at(motors(), index)), loudness, Bandwidth::Quarter);
}

/// In the order of `game::AudioType`. The race fixes each source's volume, so the balance of the whole mix is
/// set here, by each clip's loudness in decibels.
constexpr engine::AudioClip (*kClips[])() = {
    [] { return master(perform(raceScore()), -13); },
    [] { return master(fanfare(), -12); },
    [] { return master(cheer(), -17, Bandwidth::Half); },
    [] { return master(explosion(), -9); },
    [] { return master(landing(), -13); },
    [] { return master(purchase(), -13); },
    [] { return master(click(), -24); },
    [] { return master(crash(), -16.5f); },  // Both cars play it at once, which doubles it.
    [] { return motorClip(0, -17); },
    [] { return motorClip(1, -17); },
    [] { return motorClip(2, -17); },
    [] { return motorClip(3, -18); },
    [] { return motorClip(4, -17); },
    [] { return motorClip(5, -18); },
    [] { return master(squeal(kLongSkid), -15); },
    [] { return master(squeal(kChirp), -16); },
    [] { return master(squeal(kJudderingSkid), -15); },
};
static_assert(std::size(kClips) == game::AudioType::kCount);

}  // namespace

engine::AudioClip soundClip(int audioType) {
    return engine::at(kClips, audioType)();
}

}  // namespace content
