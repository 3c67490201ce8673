// Game time: the time that the time scale slows or stops. Frames have any length; fixed steps are counted, so
// the time that one sees is exact and falls on every whole second.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kStepsPerSecond = 100;
inline constexpr float kFixedStep = 1.0f / kStepsPerSecond;  ///< Seconds.

/// What a frame owes beyond this many steps is dropped: the game slows down rather than falling ever further
/// behind.
inline constexpr int kMaxStepsPerFrame = 25;

class GameClock {
public:
    float timeScale = 1;

    /// Seconds that the current callback covers: one step inside a fixed step, otherwise the scaled frame.
    float deltaTime() const { return inFixedStep_ ? kFixedStep : frameSeconds_; }

    /// Seconds since the start: of steps inside a fixed step, otherwise of scaled frames.
    double time() const {
        return inFixedStep_ ? static_cast<double>(stepCount_) / kStepsPerSecond : frameTime();
    }
    double frameTime() const { return static_cast<double>(elapsed_) / kTicksPerSecond; }

    /// The length of the frame, whatever the time scale.
    float unscaledDeltaTime() const { return unscaledSeconds_; }

    /// Seconds of frames since the start, whatever the time scale.
    double unscaledTime() const { return unscaledTime_; }

    bool inFixedStep() const { return inFixedStep_; }
    std::int64_t stepCount() const { return stepCount_; }
    std::int64_t frameCount() const { return frameCount_; }

    /// How far the frame lies between the last step and the next, from 0 to 1.
    float stepFraction() const { return static_cast<float>(owed_) / kTicksPerStep; }

    void beginFrame(double realSeconds);

    /// Enters the next fixed step, if the frame still owes one.
    bool beginStep();
    void endStep() { inFixedStep_ = false; }

private:
    static constexpr std::int64_t kTicksPerSecond = 1'000'000'000;
    static constexpr std::int64_t kTicksPerStep = kTicksPerSecond / kStepsPerSecond;

    std::int64_t elapsed_ = 0;  ///< Ticks.
    std::int64_t owed_ = 0;     ///< Ticks that no fixed step has covered yet.
    std::int64_t stepCount_ = 0;
    std::int64_t frameCount_ = 0;
    double unscaledTime_ = 0;
    float frameSeconds_ = 0;
    float unscaledSeconds_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
