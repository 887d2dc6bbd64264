#pragma once
// A linked vertex + fragment program. Sources are written in the GLSL shared by OpenGL 3.3 and
// OpenGL ES 3.0; the version line is added to suit the context. Samplers read texture unit 0,
// where a freshly linked program's samplers are.
#include <string>

class ShaderProgram {
  public:
    // Throws std::runtime_error with the compiler's log when the sources do not build.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // Where a uniform is: looked up once, when the program's owner is made, never per frame.
    // -1 for one the program does not use (the compiler may drop unused ones); setting it is
    // then a no-op.
    int Location(const char* name) const;
    // Has the uniform block of that name read from the buffer bound at `binding`.
    void BindBlock(const char* name, unsigned binding) const;

  private:
    unsigned program = 0;
};
