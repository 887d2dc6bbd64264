#pragma once
// The GL functions the renderer calls: loaded by libepoxy on the desktop; in the browser they
// are WebGL2's, which is OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

// True for desktop OpenGL, false for OpenGL ES (and WebGL).
bool GlIsDesktop();
// The current context's version as major * 10 + minor, e.g. 33 for 3.3.
int GlVersion();
