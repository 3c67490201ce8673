// A picture as an asset, with the way it is sampled. Texture coordinates run from (0, 0) at the top left to
// (1, 1) at the bottom right. The renderer keeps its own copy for as long as the texture lives; a texture
// from a bundle then lets its pixels go, and decodes them again only if another renderer asks for them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/image.h"

namespace engine {

struct Texture : Asset {
    static constexpr std::string_view kTypeName = "Texture";

    enum class Wrap : std::uint8_t { Clamp, Repeat };

    /// Empty once a renderer has its copy, if the texture came from a bundle: read `pixels()` then.
    mutable Image image;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = true;  ///< Needed by whatever is drawn at less than half its size.

    Texture() = default;
    explicit Texture(Image picture, Wrap wrapping = Wrap::Clamp, bool withMipmaps = true)
        : image(std::move(picture)), wrap(wrapping), mipmaps(withMipmaps) {}

    /// The picture, decoded again if its pixels were let go.
    Image pixels() const;

    /// Whether nothing shows through anywhere; known without the pixels.
    bool opaque() const;

    /// Width and height in pixels; known without the pixels.
    glm::ivec2 size() const { return image.pixels.empty() ? size_ : glm::ivec2(image.width, image.height); }

    /// For a renderer that has made its own copy: frees the pixels if they can be decoded again.
    void letPixelsGo() const;

    void describe(Archive& archive) override;
    void storedAt(Source source) override { source_ = std::move(source); }

private:
    Source source_;
    mutable std::optional<bool> opaque_;
    mutable glm::ivec2 size_{0};
};

}  // namespace engine
