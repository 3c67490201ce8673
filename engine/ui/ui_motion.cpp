/*
 * Turns the unscaled time since the object was shown into an offset, a scale, an opacity and a
 * turn. `rounds` measures that time in plays of the motion, `effect` shapes it by kind, and
 * `arriving` reads the same count, so both agree on when a motion has ended. Nothing is advanced
 * frame by frame; enabling the component again restarts it.
 */
#include "engine/ui/ui_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// From 0 to 1, fast at first; with `overshoot` it passes 1 and settles back.
float easeOut(float progress, float overshoot = 0) {
    // `left` runs from -1 to 0, which makes the result exactly 0 at the start and 1 at the end.
    // Without overshoot, half the progress gives 1 - 0.125 = 0.875.
    const float left = progress - 1;
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

}  // namespace

UiMotion::Effect UiMotion::effect() const {
    constexpr float kPopOvershoot = 2.2f;
    constexpr float kQuickFade = 3;  // Fully seen after a third of the motion.

    const double rounds = this->rounds();
    // Clamping holds the first look during the delay and the last one afterwards.
    const auto once = static_cast<float>(std::clamp(rounds, 0.0, 1.0));
    // This wraps below 0 too: -0.25 rounds give 0.75. A delay therefore shifts a repeating
    // motion's phase and does not hold it still.
    const auto phase = static_cast<float>(rounds - std::floor(rounds));
    const float appearing = std::min(once * kQuickFade, 1.0f);
    switch (kind) {
        case Kind::PopIn:
            return {.scale = 1 - amount.x * (1 - easeOut(once, kPopOvershoot)), .opacity = appearing};
        case Kind::SlideIn:
            return {.offset = amount * (1 - easeOut(once)), .opacity = appearing};
        case Kind::FadeIn:
            return {.opacity = once};
        case Kind::Pulse:
            return {.scale = 1 + amount.x * (1 - std::cos(phase * kTurn)) / 2};
        case Kind::Sway:
            return {.offset = amount * std::sin(phase * kTurn)};
        case Kind::Drift:
            // The jump from `amount` back to `-amount` falls where the sine, and so the opacity,
            // is 0.
            return {.offset = amount * (2 * phase - 1),
                    .opacity = std::min(kQuickFade * std::sin(phase * kTurn / 2), 1.0f)};
        case Kind::Spin:
            return {.degrees = 360 * phase};
    }
    return {};
}

bool UiMotion::arriving() const {
    const bool once = kind == Kind::PopIn || kind == Kind::SlideIn || kind == Kind::FadeIn;
    return once && rounds() < 1;
}

double UiMotion::rounds() const {
    return (scene().clock.unscaledTime() - shownAt_ - delay) / seconds;
}

void UiMotion::describe(Archive& archive) {
    archive(kind, amount, seconds, delay);
    // `rounds` divides by it.
    archive.require(seconds > 0, "a motion takes no time");
}

void UiMotion::onEnable() {
    shownAt_ = scene().clock.unscaledTime();
}

}  // namespace engine
