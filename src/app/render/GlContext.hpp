#pragma once
// The OpenGL context of a window (the game's own or the offscreen one of a shot): OpenGL 3.3
// core, else OpenGL ES 3.0 (WebGL2 in the browser), with its functions loaded by libepoxy. A driver
// that offers neither is told to the player in one line; the driver's own words go to the log.
#include <stdexcept>
#include <string>

struct SDL_Window;

struct GlUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class GlContext {
  public:
    // What the player is told when there is no usable OpenGL.
    static const char* const MissingLine;
    // The framebuffer the game needs (depth); call before the window is made.
    static void RequestFramebuffer();
    // Throws GlUnavailable when the window gets no usable context.
    explicit GlContext(SDL_Window* window);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // "OpenGL 4.5 (Core Profile) Mesa 22.3.6 on llvmpipe ..." for the log.
    static std::string Describe();

  private:
    void* context = nullptr;
};
