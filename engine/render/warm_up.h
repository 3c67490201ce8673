// Tiny frames that between them draw in every way that a driver compiles code for. Besides the shader and the
// blending, a software driver tells apart how a texture wraps, whether it has mipmaps, and which of its sides
// are powers of two.
#pragma once

#include "engine/render/overlay.h"
#include "engine/render/view.h"

namespace engine {

struct WarmUpFrame {
    std::optional<View> view;
    Overlay overlay;
};

/// Nothing from the last one on.
std::optional<WarmUpFrame> warmUpFrame(std::size_t index);

}  // namespace engine
