/*
 * Builds a GL program from two GLSL bodies, with the version line that fits the context put before
 * each. The constructor sends both compiles and the link without a question in between, and looks
 * for a log only when the link failed. An object that exists therefore holds a linked program.
 * Location and BindBlock name that program themselves, so neither needs Use first.
 */
#include "app/render/ShaderProgram.hpp"

#include "app/render/GlApi.hpp"

#include <stdexcept>
#include <vector>

namespace {
std::string Header() {
    if (GlIsDesktop()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\n";
}

GLuint Compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    // The version line has to come first in a shader, so the sources passed in must not carry
    // their own.
    std::string full = Header() + source;
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// The compiler's complaint about the shader, or empty when it built.
std::string CompileProblem(GLuint shader) {
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the text terminated even when the driver reports a length of 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return std::string("shader: ") + log.data();
}
} // namespace

// Only the link's status is asked for, and the compiler's only when the link failed: each
// question waits for the driver to catch up (in a browser, a round trip to its GPU process).
ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    std::string problem;
    if (!ok) {
        // A shader that did not compile also fails the link, so the shaders' own logs are tried
        // before the program's.
        problem = CompileProblem(vertex);
        if (problem.empty()) problem = CompileProblem(fragment);
        if (problem.empty()) {
            char log[1024] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            problem = std::string("shader program: ") + log;
        }
    }
    // An attached shader is only marked by this and goes with the program, so it suits both
    // outcomes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (!ok) {
        glDeleteProgram(program);
        throw std::runtime_error(problem);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

int ShaderProgram::Location(const char* name) const {
    return glGetUniformLocation(program, name);
}

void ShaderProgram::BindBlock(const char* name, unsigned binding) const {
    const GLuint block = glGetUniformBlockIndex(program, name);
    // Unlike Location, which gives -1, a block that is missing or was dropped as unused throws.
    if (block == GL_INVALID_INDEX)
        throw std::runtime_error(std::string("no uniform block ") + name);
    glUniformBlockBinding(program, block, binding);
}
