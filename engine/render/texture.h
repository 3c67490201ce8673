// A picture as an asset, with the way it is sampled. Texture coordinates run from (0, 0) at the top left to
// (1, 1) at the bottom right. The renderer keeps its own copy for as long as the texture lives.
#pragma once

#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/render/image.h"

namespace engine {

struct Texture : Asset {
    static constexpr std::string_view kTypeName = "Texture";

    enum class Wrap : std::uint8_t { Clamp, Repeat };

    /// In pixels, from the top left.
    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Image image;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = true;  ///< Needed by whatever is drawn at less than half its size.

    /// Whoever owns a texture that changes, such as a glyph atlas, adds each region that it has repainted and
    /// never removes one. The image may also be replaced by one of another size. Not stored.
    std::vector<Region> edits;

    Texture() = default;
    explicit Texture(Image picture, Wrap wrapping = Wrap::Clamp, bool withMipmaps = true)
        : image(std::move(picture)), wrap(wrapping), mipmaps(withMipmaps) {}

    void describe(Archive& archive) override;
};

}  // namespace engine
