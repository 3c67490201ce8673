/*
 * Draws through EGL into a pixel buffer instead of a window. The display and configuration are
 * loaded on first use and shared, while each Offscreen owns a context and a buffer. `resize`
 * replaces only the buffer, so the context and what was loaded into it live on.
 */
#include "engine/platform/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/error.h"

namespace engine {
namespace {

struct Driver {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
};

// EGL keeps only the latest call's error, so this must run before any other EGL call.
[[noreturn]] void failToDraw() {
    fail("cannot draw off screen: OpenGL ES 3 is not available (EGL error {:#x})", eglGetError());
}

Driver loadDriver() {
    constexpr EGLint kWanted[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES3_BIT,
                                  EGL_BUFFER_SIZE,
                                  32,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_DEPTH_SIZE,  // Where the smoothing marks the edges, as on a window.
                                  24,
                                  EGL_NONE};
    Driver loaded{eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)};
    EGLint found = 0;
    // `eglChooseConfig` succeeds even when nothing matches, hence the separate test of `found`.
    if (!eglInitialize(loaded.display, nullptr, nullptr) ||
        !eglChooseConfig(loaded.display, kWanted, &loaded.config, 1, &found) || found == 0) {
        failToDraw();
    }
    return loaded;
}

/// Shared by all surfaces, and kept until the process ends.
const Driver& driver() {
    // If loading throws, the static stays unset and the next call tries again.
    static const Driver loaded = loadDriver();
    return loaded;
}

}  // namespace

Offscreen::Offscreen(glm::ivec2 size) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    resize(size);
    context_ = eglCreateContext(driver().display, driver().config, EGL_NO_CONTEXT, kVersion);
    if (!context_) failToDraw();
}

Offscreen::~Offscreen() {
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(driver().display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroySurface(driver().display, buffer_);
    eglDestroyContext(driver().display, context_);
}

void Offscreen::makeCurrent() {
    // No two Offscreens share a buffer, so comparing it is enough to tell whether this one is
    // current. After a resize the buffer is a new one and has to be bound again.
    if (eglGetCurrentSurface(EGL_DRAW) == buffer_) return;
    if (!eglMakeCurrent(driver().display, buffer_, buffer_, context_)) failToDraw();
}

void Offscreen::resize(glm::ivec2 size) {
    // A size of (0, 5) becomes (1, 5). As `size_` starts at zero, the constructor's call never
    // returns early.
    size = glm::max(size, 1);
    if (size == size_) return;
    const EGLint wanted[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    // Made before the old buffer goes, so a failure leaves the old one and its size in place.
    const EGLSurface fresh = eglCreatePbufferSurface(driver().display, driver().config, wanted);
    if (!fresh) failToDraw();
    if (buffer_) eglDestroySurface(driver().display, buffer_);
    buffer_ = fresh;
    size_ = size;
}

}  // namespace engine
