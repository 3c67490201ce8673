/*
 * Keeps one painted picture of the text and adds a quad with it to the frame's sprites. Only a
 * change of text or style repaints; position, turn and size affect nothing but the quad.
 */
#include "engine/render/text3d.h"

#include <bit>

#include "engine/assets/resources.h"
#include "engine/render/font_painter.h"

namespace engine {
namespace {

// The same for every `size`, which only stretches the quad.
constexpr float kPixelsPerEm = 64;
constexpr int kOrder = 1000;  ///< After smoke, bubbles and badges, so that none of them veils it.

}  // namespace

// The result is null when the text shows nothing, and refers to a member that the next repaint
// replaces.
const Ref<Material>& Text3D::addSprites(const Pose& pose, const Pose& eye, SpriteList& sprites) {
    const TextStyle style{
        .top = color, .bottom = color, .outlineColor = outlineColor, .outline = outline, .slant = slant};
    if (text != picture_.text || style != picture_.style) repaint(style);
    if (picture_.material) {
        // Taking the eye's rotation keeps the text parallel to the picture plane, and the absolute
        // scale keeps a mirrored object from mirroring its letters.
        const Pose plane{pose.position, eye.rotation, glm::abs(pose.scale) * size};
        const auto corner = [&](Vec2 column, Vec2 row) { return plane.apply({column.x, row.y, 0}); };
        const Vec2 first = picture_.topLeft;
        const Vec2 last = picture_.bottomRight;
        sprites.addQuad({corner(first, first), corner(last, first), corner(last, last), corner(first, last)},
                        Color(1), Vec2(0), picture_.used);
    }
    return picture_.material;
}

void Text3D::repaint(const TextStyle& style) {
    // Also drops the old material, and remembers text that shows nothing, so that it is not tried
    // again each frame.
    picture_ = {text, style};
    if (text.empty()) return;
    if (!font_) font_ = Resources::current().load<Font>(kDefaultFont);
    const PaintedText painted = paintText(*font_, text, kPixelsPerEm, style);
    if (painted.image.pixels.empty()) return;

    // Sides that are powers of two halve cleanly, and are what the renderer has warmed up for.
    const Vec2 pixels(painted.image.width, painted.image.height);
    // A picture of 100 by 70 goes into one of 128 by 128, and `used` then ends the quad's texture
    // at 100/128 and 70/128.
    Image padded(std::bit_ceil<unsigned>(painted.image.width), std::bit_ceil<unsigned>(painted.image.height));
    padded.blend(painted.image, 0, 0);
    picture_.used = pixels / Vec2(padded.width, padded.height);
    picture_.topLeft = Vec2(-painted.start.x - painted.width / 2, painted.start.y) / kPixelsPerEm;
    // Pixel rows run down while the quad's y runs up, hence the minus.
    picture_.bottomRight = picture_.topLeft + Vec2(pixels.x, -pixels.y) / kPixelsPerEm;

    Material material;
    material.blend = Blend::Alpha;
    material.fog = false;
    material.order = kOrder;
    material.texture = share(Texture(std::move(padded)));
    picture_.material = share(std::move(material));
}

void Text3D::describe(Archive& archive) {
    archive(text, size, color, outlineColor, outline, slant);
}

}  // namespace engine
