// A small animation of an object and all below it. It changes only how they are drawn: touches go by where
// they lie at rest, and a game that is not drawn pays nothing. It starts whenever the object is shown and
// goes on while game time stands still.
#pragma once

#include "engine/assets/archive.h"
#include "engine/scene/component.h"

namespace engine {

class UiMotion : public Component {
public:
    static constexpr std::string_view kTypeName = "UiMotion";

    enum class Kind : std::uint8_t {
        // Once.
        PopIn,    ///< Grows from `amount.x` smaller, overshooting a little.
        SlideIn,  ///< Comes from `amount` away.
        FadeIn,
        // For ever.
        Pulse,  ///< Swells by `amount.x` and back.
        Sway,   ///< Moves `amount` to either side.
        Drift,  ///< Travels from `-amount` to `amount`, fading in and out.
        Spin,   ///< One clockwise turn of the object's own picture.
    };

    /// How the look differs from that at rest.
    struct Effect {
        Vec2 offset{0};  ///< Canvas units.
        float scale = 1;
        float opacity = 1;
        float degrees = 0;  ///< Clockwise.
    };

    Kind kind = Kind::PopIn;
    Vec2 amount{0};
    float seconds = 0.25f;  ///< For the whole motion, or one round of it.
    float delay = 0;        ///< Seconds.

    Effect effect() const;

    /// Whether a motion that plays once has yet to bring its object to rest, counting its delay.
    bool arriving() const;

    void describe(Archive& archive) override;

protected:
    void onEnable() override;

private:
    /// How many times the motion has played since its object was shown; below 0 during the delay.
    double rounds() const;

    double shownAt_ = 0;
};

}  // namespace engine
