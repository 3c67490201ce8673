// A surface that needs no display, for baking pictures and for tests.
#pragma once

#include "engine/render/surface.h"

namespace engine {

class Offscreen : public Surface {
public:
    /// A machine without OpenGL ES 3 is an Error.
    explicit Offscreen(glm::ivec2 size);
    ~Offscreen() override;

    glm::ivec2 size() const override { return size_; }
    void makeCurrent() override;

    /// The picture is lost.
    void resize(glm::ivec2 size);

private:
    glm::ivec2 size_{0};
    void* context_ = nullptr;
    void* buffer_ = nullptr;
};

}  // namespace engine
