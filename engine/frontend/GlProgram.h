#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string>

namespace engine {

// A linked GLSL program. Move-only; deletes the program with it.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the compiler's words (and the program's name) in error.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void Set(GLint location, const glm::mat4& m) const;
    void Set(GLint location, const glm::mat3& m) const;
    void Set(GLint location, glm::vec4 v) const { glUniform4f(location, v.x, v.y, v.z, v.w); }
    void Set(GLint location, glm::vec3 v) const { glUniform3f(location, v.x, v.y, v.z); }
    void Set(GLint location, glm::vec2 v) const { glUniform2f(location, v.x, v.y); }
    void Set(GLint location, float v) const { glUniform1f(location, v); }
    void Set(GLint location, int v) const { glUniform1i(location, v); }

private:
    GLuint id_ = 0;
};

// Describes the bound vertex array's attributes 0, 1, ... as interleaved floats of the given
// sizes in the bound array buffer.
void SetFloatAttributes(std::initializer_list<GLint> sizes);

} // namespace engine
