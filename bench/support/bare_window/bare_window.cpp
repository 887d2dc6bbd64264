// The least a program can do to show a picture: SDL2 opens a window as the game opens its own
// (same size, flags and framebuffer, an OpenGL 3.3 core context), one textured quad is drawn,
// swapped and waited for, and "frame drawn" goes to stdout. Start-up is timed against it.
#include "app/render/GlApi.hpp"
#include "support/BareQuadProgram.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

namespace {
constexpr int Width = 1280, Height = 720;

// A small picture made in memory, so no file is read or decoded.
unsigned MakeTexture() {
    constexpr int Size = 64;
    std::vector<std::uint8_t> texels(Size * Size * 4);
    for (int i = 0; i < Size * Size; ++i) {
        const bool light = ((i % Size) / 8 + (i / Size) / 8) % 2 == 0;
        for (int c = 0; c < 3; ++c)
            texels[static_cast<std::size_t>(i * 4 + c)] = light ? 200 : 40;
        texels[static_cast<std::size_t>(i * 4 + 3)] = 255;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
    return 1;
}
} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("no video");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!window) return Fail("no window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return Fail("no OpenGL 3.3 context");
    int status = 0;
    try {
        GLuint texture = MakeTexture();
        BareQuadProgram quad;
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        quad.Draw(texture, width, height);
        SDL_GL_SwapWindow(window);
        glFinish();
        std::puts("frame drawn");
        std::fflush(stdout);
        glDeleteTextures(1, &texture);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bare_window: %s\n", e.what());
        status = 1;
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
