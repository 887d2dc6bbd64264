#pragma once
// A linked vertex + fragment program. Sources are written in the GLSL shared by OpenGL 3.3 and
// OpenGL ES 3.0; the version line is added to suit the context.
#include <string>
#include <unordered_map>

class ShaderProgram {
  public:
    // Throws std::runtime_error with the compiler's log when the sources do not build.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // -1 for a uniform the program does not use (the compiler may drop unused ones).
    int Uniform(const char* name);

  private:
    unsigned program = 0;
    std::unordered_map<std::string, int> uniforms;
};
