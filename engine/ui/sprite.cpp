/*
 * Loads a sprite's texture on the first request and keeps it; a sprite without a source has no
 * texture and counts as opaque.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"

namespace engine {

Sprite::Sprite(Ref<Texture> picture, Vec2 nativeSize, Vec4 fixedBorder)
    : size(nativeSize), border(fixedBorder) {
    if (picture) source_.emplace(std::move(picture));
}

const Ref<Texture>& Sprite::texture() const {
    if (!texture_ && source_) texture_ = source_->load();
    return texture_;
}

bool Sprite::opaque() const {
    // Asking this loads the texture too, not only drawing does.
    return !texture() || texture()->opaque();
}

void Sprite::describe(Archive& archive) {
    archive(source_, size, border);
    // Opposite borders may meet, which leaves no middle to stretch, but may not overlap.
    archive.require(border.x + border.z <= size.x && border.y + border.w <= size.y &&
                        glm::all(glm::greaterThanEqual(border, Vec4(0))),
                    "a sprite's border does not fit it");
}

}  // namespace engine
