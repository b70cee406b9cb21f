/*
 * Holds the GLSL sources and compiles them into a lit or an unlit program. Both variants share one
 * vertex shader, and a preprocessor define switches the lighting in the fragment shader. Build()
 * compiles, links, looks up the uniform locations and assigns the texture unit, passing the
 * driver's log back if a stage fails.
 */
#include "engine/render/GlProgram.hpp"

#include <vector>

namespace engine {
namespace {

// The layout locations must agree with GlProgram::Attribute. As an example of the normal matrix, a
// scale of (2, 1, 1) turns the normal (1, 1, 0) into (1, 2, 0), still perpendicular to the
// stretched surface. The result is not unit length, so the fragment shader normalises it. Tiling
// (2, 2, 0.25, 0) maps UV (0.5, 0.5) to (1.25, 1).
const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aTextureST;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
    // The cofactor matrix carries normals through any scale without an inverse per vertex;
    // a mirroring placement (negative determinant) would turn them inside out, so undo that.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cross(m[1], m[2])) < 0.0 ? -1.0 : 1.0;
    vNormal = cofactor * aNormal * handedness;
    vUV = aUV * aTextureST.xy + aTextureST.zw;
    vColor = aColor * aTint;
}
)";

// There is no #version here because Build() puts it, and perhaps LIT, in front. uTowardLight is
// used as given, so it has to be a unit vector. Surfaces facing away get ambient light only, and
// lighting leaves alpha alone.
const char* const kFragmentSource = R"(
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 color = texture(uMainTex, vUV) * vColor;
#ifdef LIT
    float lambert = max(dot(normalize(vNormal), uTowardLight), 0.0);
    color.rgb *= uAmbient + uLightColor * lambert;
#endif
    fragColor = color;
}
)";

// Returns 0 on failure, with the stage and log in `error` and the shader object already deleted.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char is allocated, so data() is a valid empty string even when the
        // driver has no log.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_)
        glDeleteProgram(program_);
}

bool GlProgram::Build(bool lit, std::string& error) {
    // GLSL requires #version before anything else, so the define goes after it.
    const std::string fragment =
        std::string("#version 330 core\n") + (lit ? "#define LIT\n" : "") + kFragmentSource;
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource, error);
    if (!vs)
        return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader attached to a program is only marked for deletion here; the driver frees it along
    // with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        error = std::string("link: ") + log.data();
        // The failed program stays in program_, and the destructor deletes it.
        return false;
    }
    viewProjection = glGetUniformLocation(program_, "uViewProjection");
    mainTexture = glGetUniformLocation(program_, "uMainTex");
    // The unlit variant never reads the light uniforms, so these lookups may give -1, a location
    // glUniform calls silently ignore.
    towardLight = glGetUniformLocation(program_, "uTowardLight");
    lightColor = glGetUniformLocation(program_, "uLightColor");
    ambient = glGetUniformLocation(program_, "uAmbient");
    // glUniform1i writes to the program in use, so it must be bound first. The sampler reads
    // texture unit 0.
    glUseProgram(program_);
    glUniform1i(mainTexture, 0);
    return true;
}

}  // namespace engine
