// One line of outlined text in the world, centred on its object and turned to face the camera. It is set in
// the default font, and painted only when a frame is drawn and the text or its colours have changed.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/sprite_list.h"
#include "engine/render/text_style.h"
#include "engine/scene/component.h"

namespace engine {

class Font;

class Text3D : public Component {
public:
    static constexpr std::string_view kTypeName = "Text3D";

    std::string text;
    float size = 1;  ///< Units to the em, times the object's scale.
    Color color{1};
    Color outlineColor{0, 0, 0, 1};
    float outline = 0.08f;  ///< Ems.
    float slant = 0.16f;    ///< Sideways shift for each unit of height.

    /// Adds the text at `pose` as a camera at `eye` sees it, and returns the material to draw it with.
    const Ref<Material>& addSprites(const Pose& pose, const Pose& eye, SpriteList& sprites);

    void describe(Archive& archive) override;

private:
    struct Picture {
        std::string text;
        TextStyle style;
        Ref<Material> material;  ///< Nothing if the text shows nothing.
        Vec2 topLeft{0};         ///< Ems from the middle of the line.
        Vec2 bottomRight{0};
        Vec2 used{0};  ///< The share of the texture that it fills.
    };

    void repaint(const TextStyle& style);

    Ref<Font> font_;
    Picture picture_;
};

}  // namespace engine
