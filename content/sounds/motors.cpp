#include "content/sounds/motors.h"

#include "content/sounds/synth/modules.h"

namespace content::sound {
namespace {

constexpr double kLoopSeconds = 3;
constexpr float kWhineOrder = 7;  ///< The whine's frequency, in firings.

/// The gas that leaves the cylinders in `cycles` turns of the whole firing order, as a loop.
Signal exhaust(const Motor& motor, int cycles, double seconds) {
    constexpr float kJitter = 0.05f;   // Of an interval, for each unit of roughness.
    constexpr float kHunting = 0.05f;  // Intervals by which the speed runs ahead and falls behind.
    const int cylinders = static_cast<int>(motor.cylinders.size()), puffs = cycles * cylinders;
    const double interval = seconds / puffs;
    engine::Random random(puffs);
    WhiteNoise noise(puffs + 1);
    Filter hiss;

    Sound gas = Sound::mono({});
    for (int i = 0; i < puffs; ++i) {
        const float lap = kTurn * i / puffs;
        const float hunting = kHunting * (std::sin(2 * lap) + std::sin(5 * lap + 1));
        const float cylinder = motor.cylinders[i % cylinders];
        const float late =
            motor.limp * (1 - cylinder) + kJitter * motor.roughness * random.range(-1.0f, 1.0f);
        const float strength = cylinder * (1 + motor.roughness * random.range(-1.0f, 1.0f));
        const Signal puff = render(0.04f, [&](float t) {
            const float rush = 3 * motor.rasp * hiss.lowPass(noise(), motor.mufflerHertz);
            return attack(t, 0.0003f) * decay(t, 0.14f / motor.firingHertz) * (1 + rush);
        });
        mixInto(gas.channels[0], puff, (1 + i + hunting + late) * interval, strength);
    }
    gas.wrap(seconds);
    return gas.channels[0];
}

}  // namespace

const std::vector<Motor>& motors() {
    // clang-format off
    static const std::vector<Motor> kMotors{
        // A buzzing little four.
        {.firingHertz = 88, .cylinders = {1, 0.85f, 0.95f, 0.8f},
         .pipeHertz = 290, .rasp = 0.25f, .drive = 2.5f, .mufflerHertz = 1400},
        // A big, lazy eight that burbles.
        {.firingHertz = 66, .cylinders = {1, 0.45f, 0.9f, 1, 0.4f, 0.85f, 0.5f, 0.55f}, .limp = 0.45f, .roughness = 0.2f,
         .pipeHertz = 115, .drive = 3, .mufflerHertz = 900},
        // A throbbing flat four.
        {.firingHertz = 56, .cylinders = {1, 0.9f, 0.55f, 0.5f}, .limp = 0.7f, .roughness = 0.15f,
         .pipeHertz = 170, .rasp = 0.3f, .drive = 2, .mufflerHertz = 1100},
        // A singing twelve.
        {.firingHertz = 148, .cylinders = {1, 0.8f, 0.95f, 0.75f, 1, 0.85f, 0.9f, 0.8f, 1, 0.7f, 0.95f, 0.8f},
         .roughness = 0.05f, .pipeHertz = 225, .rasp = 0.1f, .drive = 2, .mufflerHertz = 1300},
        // A warbling five with a supercharger.
        {.firingHertz = 104, .cylinders = {1, 0.6f, 0.95f, 0.8f, 0.5f},
         .pipeHertz = 195, .drive = 3.5f, .whine = 0.1f, .mufflerHertz = 1200},
        // A smooth six. At cruising speed, 2.5 times this, it hums F sharp, which suits the music's key.
        {.firingHertz = 74, .cylinders = {1, 0.7f, 0.9f, 0.62f, 0.95f, 0.8f}, .limp = 0.25f, .roughness = 0.12f,
         .pipeHertz = 108, .rasp = 0.18f, .drive = 2.2f, .whine = 0.015f, .mufflerHertz = 950},
    };
    // clang-format on
    return kMotors;
}

Sound run(const Motor& motor) {
    const double cycleSeconds = static_cast<double>(motor.cylinders.size()) / motor.firingHertz;
    const int cycles = static_cast<int>(std::lround(kLoopSeconds / cycleSeconds));
    const Signal gas = exhaust(motor, cycles, kLoopSeconds);
    const float whineHertz = std::round(kWhineOrder * motor.firingHertz * kLoopSeconds) / kLoopSeconds;

    Filter flow, first, third, fifth, muffler, tailpipe, rumble;
    Oscillator whine;
    Signal loop(gas.size());
    // The first lap only brings the filters to the state in which the second will leave them.
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < gas.size(); ++i) {
            const float pressure = flow.highPass(gas[i], 20);
            const float pipe = 0.6f * pressure + 1.2f * first.bandPass(pressure, motor.pipeHertz, 2.5f) +
                               1.2f * third.bandPass(pressure, 2.9f * motor.pipeHertz, 3) +
                               fifth.bandPass(pressure, 5.2f * motor.pipeHertz, 4);
            const float note = std::tanh(motor.drive * pipe) + motor.whine * whine.sine(whineHertz);
            const float muffled =
                tailpipe.lowPass(muffler.lowPass(note, motor.mufflerHertz), 1.5f * motor.mufflerHertz);
            loop[i] = rumble.highPass(muffled, 35);
        }
    }
    return Sound::mono(loop);
}

}  // namespace content::sound
