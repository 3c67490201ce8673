// One line of text on its object's rectangle, centred in height. A line too long for the rectangle is drawn
// smaller. The picture of it is made when it is first drawn and kept until the text or its size changes.
#pragma once

#include "engine/render/font.h"
#include "engine/render/text_style.h"
#include "engine/scene/component.h"

namespace engine {

class UiPainter;
struct Texture;

class UiText : public Component {
public:
    static constexpr std::string_view kTypeName = "UiText";

    enum class Align : std::uint8_t { Left, Centre, Right };

    std::string text;
    Ref<Font> font;   ///< The default font if empty.
    float size = 45;  ///< Canvas units for each em.
    Color color{1};   ///< Multiplies the colours of the style.
    Align align = Align::Centre;
    TextStyle style;

    void paint(UiPainter& painter) const;
    void describe(Archive& archive) override { archive(text, font, size, color, align, style); }

private:
    struct Picture {
        std::string text;
        float pixelsPerEm = 0;  ///< As asked for, before shrinking.
        float room = 0;         ///< Pixels.
        TextStyle style;
        Ref<Texture> texture;
        Vec2 size{0};    ///< Pixels.
        Vec2 corner{0};  ///< Pixels from the start of the line to the bottom left corner.
        float width = 0;
    };

    void refresh(const Font& face, float pixelsPerEm, float room) const;

    mutable Picture picture_;
};

}  // namespace engine
