/*
 * Turns SDL's mouse, finger and window events into presses, moves and releases of one pointer.
 * `translate` picks the events that matter and scales their places to the range 0 to 1; `accept`
 * checks them against the current holder and converts them to pixels.
 */
#include "engine/platform/pointer_source.h"

#include <SDL_events.h>

namespace engine {

using Kind = PointerEvent::Kind;

void PointerSource::setSize(Vec2 units, Vec2 pixels) {
    // Mouse places are divided by this, so it must not be zero.
    units_ = glm::max(units, 1.0f);
    pixels_ = pixels;
}

std::optional<PointerEvent> PointerSource::translate(const SDL_Event& event) {
    // A touch also arrives as an event of a made-up mouse, and the other way round; those copies are dropped.
    constexpr Holder kMouse{SDL_MOUSE_TOUCHID, 0};
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return accept(Kind::Move, kMouse, Vec2(event.motion.x, event.motion.y) / units_);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            return accept(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, kMouse,
                          Vec2(event.button.x, event.button.y) / units_);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (finger.touchId == SDL_MOUSE_TOUCHID) break;
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                              : event.type == SDL_FINGERUP ? Kind::Release
                                                           : Kind::Move;
            // SDL already gives a finger's place as a fraction of the window, so nothing is
            // divided here.
            return accept(kind, {finger.touchId, finger.fingerId}, {finger.x, finger.y});
        }
        case SDL_WINDOWEVENT:
            // The release would go to another window.
            if (holder_ && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                            event.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
                // A window event has no place of its own, so the last accepted one is used.
                return accept(Kind::Release, *holder_, lastPlace_);
            }
            break;
    }
    return std::nullopt;
}

std::optional<PointerEvent> PointerSource::accept(Kind kind, Holder who, Vec2 place) {
    // While held, only the holder's moves and its release count. While free, any press counts, and
    // so do moves of the mouse, which can hover as a finger cannot.
    const bool fits = holder_ ? who == *holder_ && kind != Kind::Press
                              : kind == Kind::Press || (kind == Kind::Move && who.first == SDL_MOUSE_TOUCHID);
    if (!fits) return std::nullopt;
    if (kind == Kind::Press) holder_ = who;
    if (kind == Kind::Release) holder_.reset();
    // Kept as a fraction, so that a forced release after a resize still fits the window.
    lastPlace_ = place;
    // Flips y to run upwards: (0.25, 0.25) in 800 by 600 pixels gives (200, 450).
    return PointerEvent{kind, Vec2(place.x, 1 - place.y) * pixels_};
}

}  // namespace engine
