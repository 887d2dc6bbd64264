/*
 * Builds a small shader program and draws a textured rectangle with it, the corners computed in
 * the vertex shader. The constructor compiles both stages, links them and makes a vertex array;
 * Draw sets the GL state it relies on and leaves the program and texture bound. Construction,
 * drawing and destruction all need the same context current.
 */
#include "support/BareQuadProgram.hpp"

#include "app/render/GlApi.hpp"

#include <stdexcept>

namespace {
// Vertices 0 to 3 give corners (0,0), (1,0), (0,1) and (1,1), a strip covering clip space. v is
// flipped, so the top edge samples v = 0.
const char* const VertexSource = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vUv = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const FragmentSource = R"(
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

unsigned Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    const char* version =
        GlIsDesktop() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    // The version line must come first in a shader, so it is passed as a separate string ahead of
    // the shared source.
    const char* parts[] = {version, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("the bare quad's shader does not build");
    return shader;
}
} // namespace

BareQuadProgram::BareQuadProgram() {
    GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentSource);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    // A core profile refuses to draw without a bound vertex array, even one with no attributes.
    glGenVertexArrays(1, &vao);
}

BareQuadProgram::~BareQuadProgram() {
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
}

void BareQuadProgram::Draw(unsigned texture, int width, int height) const {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}
