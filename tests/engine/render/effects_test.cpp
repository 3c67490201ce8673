/*
 * Runs particle systems through fixed frames of game time and checks how many particles live and
 * which colour shows at chosen pixels. A test takes a system from emitter(), changes its settings,
 * and calls after() to pass time and get a picture. In these pictures a point at z = 5 moves 10
 * pixels per unit, starting from (50, 50) in the middle.
 */
#include <cmath>

#include "tests/engine/render/studio.h"

namespace engine {
namespace {

struct Effects : Studio {
    ParticleSystem& emitter() {
        auto& system = place<ParticleSystem>({0, 0, 5});
        system.material = share(flat(kRed, Blend::Alpha));
        system.speed = {0};
        return system;
    }

    /// Lets `seconds` pass in frames of a twentieth, of which only the last is drawn.
    Image after(double seconds) {
        // Rounded, because seconds * 20 can land just below a whole number and truncation would
        // lose a frame.
        for (long frame = std::lround(seconds * 20); frame > 0; --frame) world.runFrame(0.05);
        return shot();
    }
};

TEST_F(Effects, ABurstWaitsFliesDiesAndComesAgainWhenEnabled) {
    ParticleSystem& system = emitter();
    system.object().setRotation(lookRotation(kRight));
    system.burst = 3;
    system.delay = 0.5f;
    system.angle = 0;
    system.speed = {6};
    system.gravity = {0, -16, 0};
    system.colorOverLife = {Color(1), Color(0, 0, 0, 1)};
    for (int run = 0; run < 2; ++run) {
        after(0.4);
        EXPECT_EQ(system.particleCount(), 0u);
        // One second in, less the delay, the particles are 0.5 old: 6 * 0.5 = 3 to the right and
        // 16 * 0.25 / 2 = 2 down, which is pixel (80, 70). Half of their life is over, so white
        // has faded halfway to black over the red material. With an angle of 0 all three fly
        // together.
        EXPECT_THAT(after(0.6).at(80, 70), Shows(Color(0.5f, 0, 0, 1)));
        EXPECT_EQ(system.particleCount(), 3u);
        after(0.6);
        EXPECT_EQ(system.particleCount(), 0u);
        system.object().setActive(false);
        system.object().setActive(true);
    }
}

TEST_F(Effects, AStreamFollowsGameTimeAndLeavesTheScenesRandomSourceAlone) {
    ParticleSystem& system = emitter();
    system.rate = 100;
    system.playbackSpeed = 2;
    // A copy, compared at the end: if the particles drew from the world's source, the two would no
    // longer give the same next number.
    Random untouched = world.random;
    after(0.25);
    // 0.25 seconds at double speed and 100 a second make 50. Later the count levels off at 100, as
    // each particle lives one second.
    EXPECT_NEAR(system.particleCount(), 50, 1);
    world.clock.timeScale = 0;
    after(1);
    EXPECT_NEAR(system.particleCount(), 50, 1);
    world.clock.timeScale = 1;
    after(60);
    EXPECT_NEAR(system.particleCount(), 100, 1);
    EXPECT_EQ(world.random.next(), untouched.next());
}

TEST_F(Effects, OnlyWorldSpaceParticlesStayBehind) {
    for (bool worldSpace : {false, true}) {
        ParticleSystem& system = emitter();
        system.burst = 1;
        system.worldSpace = worldSpace;
        after(0.1);
        system.object().setPosition({3, 0, 5});
        const Image image = after(0.1);
        EXPECT_THAT(image.at(50, 50), Shows(worldSpace ? kRed : kBlack));
        EXPECT_THAT(image.at(80, 50), Shows(worldSpace ? kBlack : kRed));
        // The first round's particle would otherwise still show at pixel 80, where the second
        // round expects black.
        system.object().destroyNow();
    }
}

TEST_F(Effects, AParticleDoesNotFillTheScreen) {
    ParticleSystem& system = emitter();
    system.burst = 1;
    // At z = 5 such a particle shows red at this pixel; this close, it must not be drawn.
    system.object().setPosition({0, 0, 0.8f});
    EXPECT_THAT(after(0.1).at(50, 50), Shows(kBlack));
}

}  // namespace
}  // namespace engine
