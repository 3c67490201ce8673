// Owns the name of one OpenGL object. Its context must be current when it is made and when it goes.
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &name_); }
    ~Object() { Delete(1, &name_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferName = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArrayName = Object<glGenVertexArrays, glDeleteVertexArrays>;

inline void setSwitch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace engine::gl
