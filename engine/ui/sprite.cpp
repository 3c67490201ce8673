#include "engine/ui/sprite.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

bool Sprite::opaque() const {
    if (!opaque_) {
        opaque_ =
            !texture || std::ranges::all_of(texture->image.pixels, [](Pixel each) { return each.a == 255; });
    }
    return *opaque_;
}

void Sprite::describe(Archive& archive) {
    archive(texture, size, border);
    archive.require(border.x + border.z <= size.x && border.y + border.w <= size.y &&
                        glm::all(glm::greaterThanEqual(border, Vec4(0))),
                    "a sprite's border does not fit it");
}

}  // namespace engine
