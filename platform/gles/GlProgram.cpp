/*
 * Builds a program from two sources and looks up its uniforms by name. The handles own the GL
 * objects from creation, so a throw on a failed compile or link also deletes what was made.
 */
#include "platform/gles/GlProgram.h"

#include <stdexcept>
#include <string>

#include "platform/gles/DriverAllocations.h"

namespace platform::gles {

namespace {

GlShader Compile(GLenum kind, std::string_view source) {
    GlShader shader(glCreateShader(kind));
    // A string_view need not end in a null character, so its length is passed along.
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.Id(), 1, &text, &length);
    glCompileShader(shader.Id());
    GLint ok = 0;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader.Id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader did not compile: ") + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const DriverAllocations driver;
    // Both shader handles go at the end of the constructor; GL keeps attached shaders until the
    // program itself is deleted.
    const GlShader vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GlShader fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = GlProgramId(glCreateProgram());
    glAttachShader(program_.Id(), vs.Id());
    glAttachShader(program_.Id(), fs.Id());
    glLinkProgram(program_.Id());
    GLint ok = 0;
    glGetProgramiv(program_.Id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_.Id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader program did not link: ") + log);
    }
}

// A linear search over the names asked so far. A name GL does not know is kept too, with location
// -1.
GLint GlProgram::Uniform(const char* name) const {
    for (const auto& [known, location] : uniforms_)
        if (known == name) return location;
    const GLint location = glGetUniformLocation(program_.Id(), name);
    uniforms_.emplace_back(name, location);
    return location;
}

}  // namespace platform::gles
