// Shows a sprite, or a plain colour, on its object's rectangle: all of it or the part that `fillAmount` says.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {

class UiPainter;

class UiImage : public Component {
public:
    static constexpr std::string_view kTypeName = "UiImage";

    enum class Fill : std::uint8_t {
        Whole,
        Rightward,  ///< A sprite with a border is drawn shorter, so a bar keeps its round end; others are
                    ///< cut.
        Clockwise,  ///< Over the arc below.
    };

    Ref<Sprite> sprite;
    Color color{1};  ///< Multiplies the sprite.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    float arcStart = 0;         ///< Degrees clockwise from straight up.
    float arcSweep = 360;       ///< Degrees.
    bool takesTouches = false;  ///< Whether it keeps touches from what lies beneath, seen or not.

    /// Gives the object's rectangle the size of the sprite.
    void setNativeSize();

    void paint(UiPainter& painter) const;
    void describe(Archive& archive) override;
};

}  // namespace engine
