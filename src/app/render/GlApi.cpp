#include "app/render/GlApi.hpp"

#ifdef __EMSCRIPTEN__
// SDL gives WebGL2 or no context at all.
bool GlIsDesktop() {
    return false;
}

int GlVersion() {
    return 30;
}
#else
bool GlIsDesktop() {
    return epoxy_is_desktop_gl();
}

int GlVersion() {
    return epoxy_gl_version();
}
#endif
