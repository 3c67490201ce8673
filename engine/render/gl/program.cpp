/*
 * Compiles a vertex and a fragment shader, each behind the same preamble and shared text, and
 * links them. Only the link is tested: a stage that did not compile makes it fail, and the error
 * then carries the compiler's remarks on both stages.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/core/error.h"

namespace engine::gl {
namespace {

constexpr char kPreamble[] = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

using Report = std::array<char, 1024>;

/// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, const std::string& shared, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The preamble has to come first, since `#version` may follow nothing but blanks and comments.
    const std::array pieces{+kPreamble, shared.c_str(), source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    Report report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(shader);
    return report.data();
}

}  // namespace

Program::Program(const std::string& shared, const char* vertexSource, const char* fragmentSource)
    : name_(glCreateProgram()) {
    std::string remarks = attach(name_, GL_VERTEX_SHADER, shared, vertexSource);
    remarks += attach(name_, GL_FRAGMENT_SHADER, shared, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;

    Report report{};
    glGetProgramInfoLog(name_, report.size(), nullptr, report.data());
    // The destructor does not run for a constructor that throws, so the program is deleted here,
    // once its log is read.
    glDeleteProgram(name_);
    fail("the graphics driver rejected a shader: {}{}", remarks, report.data());
}

}  // namespace engine::gl
