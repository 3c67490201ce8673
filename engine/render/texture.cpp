/*
 * Answers for a picture whose pixels may have been freed, from remembered facts or by decoding its
 * source again.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/assets/archive.h"

namespace engine {

// Decodes into a temporary, so the freed pixels stay freed here. Without a source it returns the
// image as it is, even empty.
Image Texture::pixels() const {
    if (!image.pixels.empty() || !source_) return image;
    Texture again;
    Archive stored = source_();
    again.describe(stored);
    return std::move(again.image);
}

bool Texture::opaque() const {
    if (!opaque_) {
        const auto solid = [](const Image& picture) {
            return std::ranges::all_of(picture.pixels, [](Pixel each) { return each.a == 255; });
        };
        // Decodes at most once, as the answer is kept.
        opaque_ = image.pixels.empty() ? solid(pixels()) : solid(image);
    }
    return *opaque_;
}

void Texture::letPixelsGo() const {
    if (!source_) return;
    opaque();  // While it is cheap to find out.
    // Must precede the clearing: afterwards `size()` has only `size_` to go by.
    size_ = size();
    image = Image();
}

void Texture::describe(Archive& archive) {
    archive(image, wrap, mipmaps);
    archive.require(!image.pixels.empty(), "a texture is empty");
    archive.require(wrap <= Wrap::Repeat, "a texture wraps in an unknown way");
}

}  // namespace engine
