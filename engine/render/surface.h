// Something that a Renderer can draw on, with the OpenGL ES 3 context that belongs to it: a window, or a
// picture off screen.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface() = default;

    /// In pixels; never less than 1 by 1.
    virtual glm::ivec2 size() const = 0;

    /// Directs the calling thread's drawing here.
    virtual void makeCurrent() = 0;
};

}  // namespace engine
