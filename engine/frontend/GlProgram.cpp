/*
 * Builds a linked OpenGL program from a vertex and a fragment shader source and owns its id. Build
 * runs both sources through Compile, links them, and replaces the held program only after linking
 * succeeds, so a failed rebuild leaves the earlier one in place. An id of 0 means nothing is held,
 * which is the state a move leaves behind. The Set overloads write to whichever program is
 * current, so Use has to come first.
 */
#include "engine/frontend/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <utility>
#include <vector>

namespace engine {

namespace {

GLuint Compile(GLenum type, const char* source, std::string& log) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length includes the terminating zero. At least one zeroed byte is kept, so
        // an absent log still reads as an empty string.
        std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        log = text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The link result does not depend on the shader objects any more. Deleting an attached shader
    // only flags it, and it goes when the program does, so success and failure are both covered
    // here.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        glDeleteProgram(program);
        error = std::string(name) + " program: " + text;
        return false;
    }
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return true;
}

void SetFloatAttributes(std::initializer_list<GLint> sizes) {
    GLsizei stride = 0;
    // The full stride is needed before the first pointer call. Sizes {3, 3, 2} give a stride of 32
    // bytes and offsets 0, 12 and 24.
    for (GLint size : sizes) stride += size * static_cast<GLsizei>(sizeof(float));
    GLuint location = 0;
    std::size_t offset = 0;
    for (GLint size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::size_t>(size) * sizeof(float);
    }
}

void GlProgram::Set(GLint location, const glm::mat4& m) const { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::Set(GLint location, const glm::mat3& m) const { glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(m)); }

} // namespace engine
