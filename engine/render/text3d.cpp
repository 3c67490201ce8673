#include "engine/render/text3d.h"

#include "engine/assets/archive.h"

namespace engine {

void Text3D::describe(Archive& archive) {
    archive(text, size, color, outlineColor, outline);
}

}  // namespace engine
