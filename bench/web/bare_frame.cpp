// The least a page of SDL2 and WebGL2 does before its first frame: a window, a context, one
// cleared frame. tools/web/bench.mjs sets the game's first menu frame against it.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_GL_CreateContext(window);
    glClearColor(0.1f, 0.2f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    EM_ASM(window.tarnvaleFirstFrame = performance.now());
    return 0;
}
