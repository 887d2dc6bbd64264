/*
 * Tries the context kinds in table order on one window and keeps the first that is created and
 * recent enough. The reasons for each refusal are gathered along the way and logged together only
 * if every attempt fails, just before GlUnavailable is thrown.
 */
#include "app/render/GlContext.hpp"

#include "engine/platform/Debug.hpp"

#include "app/render/GlApi.hpp"
#include <SDL.h>

const char* const GlContext::MissingLine =
    "Tarnvale needs OpenGL 3.3 (or OpenGL ES 3.0) and this machine's graphics driver offers "
    "neither: install Mesa's drivers (Debian: sudo apt-get install libgl1-mesa-dri libegl1 "
    "libegl-mesa0) or your GPU maker's driver";

namespace {
struct Attempt {
    int profile, major, minor;
    const char* name;
};
const Attempt Attempts[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
};

const char* GlString(GLenum name) {
    const GLubyte* s = glGetString(name);
    // glGetString can return null, which must not reach a std::string.
    return s ? reinterpret_cast<const char*>(s) : "?";
}

bool Sufficient() {
    return GlIsDesktop() ? GlVersion() >= 33 : GlVersion() >= 30;
}
} // namespace

void GlContext::RequestFramebuffer() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

GlContext::GlContext(SDL_Window* window) {
    std::string failures;
    for (const Attempt& attempt : Attempts) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, attempt.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, attempt.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.minor);
        context = SDL_GL_CreateContext(window);
        // Creation alone is not enough: the version is read from the new context, which SDL has
        // just made current.
        if (context && Sufficient()) break;
        std::string why = context ? std::string("the driver gives only ") + GlString(GL_VERSION)
                                  : std::string(SDL_GetError());
        failures += std::string(failures.empty() ? "" : "; ") + attempt.name + ": " + why;
        // The destructor does not run when the constructor throws, so a rejected context is
        // deleted here, after its version string was read. The null then lets the check after the
        // loop see the failure.
        if (context) SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (!context) {
        Debug::LogError("No OpenGL context: " + failures);
        throw GlUnavailable(MissingLine);
    }
}

GlContext::~GlContext() {
    if (context) SDL_GL_DeleteContext(context);
}

std::string GlContext::Describe() {
    return std::string(GlString(GL_VERSION)) + " on " + GlString(GL_RENDERER);
}
