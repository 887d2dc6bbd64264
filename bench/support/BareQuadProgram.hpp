#pragma once
// What draws the bare quad: a program of its own and four corners with no vertex buffer,
// sampling one texture over the whole bound framebuffer. Needs nothing but a current GL
// context, so a bare program of SDL2 and GL alone can use it.
class BareQuadProgram {
  public:
    // Throws std::runtime_error when the program does not build.
    BareQuadProgram();
    ~BareQuadProgram();
    BareQuadProgram(const BareQuadProgram&) = delete;
    BareQuadProgram& operator=(const BareQuadProgram&) = delete;

    void Draw(unsigned texture, int width, int height) const;

  private:
    unsigned program = 0, vao = 0;
};
