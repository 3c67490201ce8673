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

    Image image;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = true;  ///< Needed by whatever is drawn at less than half its size.

    Texture() = default;
    explicit Texture(Image picture, Wrap wrapping = Wrap::Clamp, bool withMipmaps = true)
        : image(std::move(picture)), wrap(wrapping), mipmaps(withMipmaps) {}

    void describe(Archive& archive) override;
};

}  // namespace engine
