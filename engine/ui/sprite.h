// A picture for the UI, with the size it is meant to have and the border that must not stretch. Its pixels
// are decoded when it is first drawn, so panels that stay closed, and a game that is not drawn, cost no
// memory.
#pragma once

#include "engine/assets/archive.h"

namespace engine {

struct Texture;

class Sprite : public Asset {
public:
    static constexpr std::string_view kTypeName = "Sprite";

    Vec2 size{0};    ///< Canvas units, whatever the number of pixels.
    Vec4 border{0};  ///< Left, bottom, right and top, in canvas units; only what lies between them stretches.

    Sprite() = default;
    Sprite(Ref<Texture> picture, Vec2 nativeSize, Vec4 fixedBorder = Vec4(0));

    /// Nothing for a plain white sprite.
    const Ref<Texture>& texture() const;

    /// Whether nothing shows through anywhere.
    bool opaque() const;

    void describe(Archive& archive) override;

private:
    std::optional<Lazy<Texture>> source_;
    mutable Ref<Texture> texture_;
};

}  // namespace engine
