// A picture for the UI, with the size it is meant to have and the border that must not stretch.
#pragma once

#include "engine/assets/archive.h"

namespace engine {

struct Texture;

struct Sprite : Asset {
    static constexpr std::string_view kTypeName = "Sprite";

    Ref<Texture> texture;
    Vec2 size{0};    ///< Canvas units, whatever the number of pixels.
    Vec4 border{0};  ///< Left, bottom, right and top, in canvas units; only what lies between them stretches.

    Sprite() = default;
    Sprite(Ref<Texture> picture, Vec2 nativeSize, Vec4 fixedBorder = Vec4(0))
        : texture(std::move(picture)), size(nativeSize), border(fixedBorder) {}

    /// Whether nothing shows through anywhere.
    bool opaque() const;

    void describe(Archive& archive) override;

private:
    mutable std::optional<bool> opaque_;
};

}  // namespace engine
