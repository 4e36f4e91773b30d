// Preloaded into a program, this ends it once it has shown a frame that is not black in the middle.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

void SDL_GL_SwapWindow(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    GLubyte middle[4]{};
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle);
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    if (middle[0] || middle[1] || middle[2])
        _exit(0);
}
