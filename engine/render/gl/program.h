// A linked pair of shaders.
#pragma once

#include <string>

#include "engine/render/gl/gl_object.h"

namespace engine::gl {

class Program {
public:
    /// `shared` is put before each of the two sources. One that does not compile is an Error.
    Program(const std::string& shared, const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    operator GLuint() const { return name_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

}  // namespace engine::gl
