#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine {

// One linked GLSL program of the engine's shaders, with the locations the backend sets.
// Needs a current OpenGL 3.3 core context for its whole life.
class GlProgram final {
public:
    // The vertex layout every program shares.
    enum Attribute : GLuint {
        kPosition = 0,
        kNormal = 1,
        kUV = 2,
        kColor = 3,
        kModel0 = 4,  // 4..7: the model matrix's columns
        kTint = 8,
        kTextureST = 9,
    };

    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles the shared vertex shader with the lit or unlit fragment shader. On failure returns
    // false with the driver's log in `error`.
    bool Build(bool lit, std::string& error);
    void Use() const { glUseProgram(program_); }

    GLint viewProjection = -1;
    GLint mainTexture = -1;
    GLint towardLight = -1;
    GLint lightColor = -1;
    GLint ambient = -1;

private:
    GLuint program_ = 0;
};

}  // namespace engine
