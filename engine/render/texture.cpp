#include "engine/render/texture.h"

#include "engine/assets/archive.h"

namespace engine {

void Texture::describe(Archive& archive) {
    archive(image, wrap, mipmaps);
    archive.require(!image.pixels.empty(), "a texture is empty");
    archive.require(wrap <= Wrap::Repeat, "a texture wraps in an unknown way");
}

}  // namespace engine
