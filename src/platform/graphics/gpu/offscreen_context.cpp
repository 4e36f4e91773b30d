/*
 * Opens an OpenGL ES 3 context through EGL that has no surface, so drawing in it has to go to
 * framebuffers made by its user.
 */
#include "platform/graphics/gpu/offscreen_context.h"

#include "platform/start_error.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

OffscreenContext::OffscreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    // A failure at any step above leaves the context null, so this one check covers them all.
    if (!context)
        throw StartError("OpenGL ES 3 is not available for drawing off screen");
    make_current();
}

// The display is shared by every context of the process, so it stays.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context while it is current, so it is released first.
    if (eglGetCurrentContext() == context)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

void OffscreenContext::make_current() const {
    if (eglGetCurrentContext() != context)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}
