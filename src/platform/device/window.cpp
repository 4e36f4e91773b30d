/*
 * Opens an SDL window with an OpenGL ES 3 context, runs the frame loop in it, and finds the user's
 * folders and language. The constructor sets hints, starts SDL's video, and only then sets the
 * OpenGL attributes that the new window and context take up. run() lends the device callbacks into
 * the window, then on each pass takes events and runs a frame. After that it either shows the
 * frame and waits for the next or, when paused, sleeps until events arrive.
 */
#include "platform/device/window.h"

#include "platform/device/frame_pacer.h"
#include "platform/device/muted_errors.h"
#include "platform/device/window_events.h"
#include "platform/runtime.h"
#include "platform/start_error.h"
#include "platform/world/world.h"

#include <SDL.h>

namespace {

constexpr int least_width = 320;
constexpr int least_height = 180;

[[noreturn]] void fail(const std::string& what) {
    throw StartError(what + ": " + SDL_GetError());
}

/// Takes over a folder's name from SDL.
std::string folder_from(char* path) {
    // The path must not be null. A lone "/" keeps its slash, as stripping it would leave an empty
    // name.
    std::string folder = path;
    SDL_free(path);
    if (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    return folder;
}

/// Left to itself with no display, SDL falls back on a driver that shows nothing, and the game would
/// run unseen. The user's own choice of driver still holds.
void allow_only_real_displays() {
    if (std::string_view(SDL_GetPlatform()) == "Linux")
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
}

/// Without an OpenGL driver SDL makes a request that X11 refuses, and X11's own answer to that is to end
/// the program. While this lives, the request merely fails.
class ForgivingDisplay {
public:
    ForgivingDisplay() {
        if (set_handler)
            usual = set_handler([](void*, void*) { return 0; });
    }
    ForgivingDisplay(const ForgivingDisplay&) = delete;
    ~ForgivingDisplay() {
        if (set_handler)
            set_handler(usual);
        SDL_UnloadObject(library);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using Setter = Handler (*)(Handler);

    // SDL's video must already be running, or the driver's name would be null. Xlib keeps one
    // error handler for the whole process, so setting it through this handle covers SDL's own
    // connection too.
    void* library =
        std::string_view(SDL_GetCurrentVideoDriver()) == "x11" ? SDL_LoadObject("libX11.so.6") : nullptr;
    Setter set_handler =
        reinterpret_cast<Setter>(library ? SDL_LoadFunction(library, "XSetErrorHandler") : nullptr);
    Handler usual = nullptr;
};

Device::Shell shell_of(SDL_Window* window) {
    return {
        .open_page = [](const std::string& address) { SDL_OpenURL(address.c_str()); },
        .resize = [window](Vec2 size) { SDL_SetWindowSize(window, int(size.x), int(size.y)); },
        .allow_power_saving =
            [](bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); },
    };
}

} // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~State() {
        // The context goes before its window, and both before SDL itself. Either may be null, as
        // this also runs when the window's constructor throws.
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void take_events(WindowEvents& events) const {
        // These are window units, in which SDL gives mouse positions, not the pixels of
        // Window::size(); on a high-density display the two can differ.
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        for (SDL_Event event; SDL_PollEvent(&event);)
            events.handle(event, {double(width), double(height)});
    }
};

Window::Window(const std::string& title, Vec2 size, bool fullscreen) : state(std::make_unique<State>()) {
    // Touch and mouse are kept from imitating each other, so that one press does not arrive twice.
    // The click that focuses the window also counts, and Android's back button arrives as a key.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    allow_only_real_displays();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");

    // Both last until the constructor returns or throws. fail() puts SDL's message in the
    // exception, so muting does not lose it.
    const MutedErrors muted;
    const ForgivingDisplay forgiving;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     int(size.x), int(size.y),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!state->window)
        fail("cannot open an OpenGL window");
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context)
        fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(state->window, least_width, least_height);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

Vec2 Window::size() const {
    int width = 1;
    int height = 1;
    SDL_GL_GetDrawableSize(state->window, &width, &height);
    return {double(width), double(height)};
}

void Window::run(Runtime& runtime) {
    Device& device = runtime.device();
    device.shell = shell_of(state->window);
    // The setting may have been made before there was a shell to carry it out.
    device.shell.allow_power_saving(device.power_saving());
    WindowEvents events(runtime.input(), device);
    FramePacer pacer;
    while (!device.has_quit()) {
        state->take_events(events);
        device.display = size();
        device.measured_frame_rate = pacer.measured_rate();
        runtime.run_frame(!device.paused);
        // Given a null pointer, SDL_WaitEvent leaves the event in the queue, where take_events()
        // then finds it.
        if (device.paused) {
            // The game has had one frame to notice the pause.
            while (device.paused && !device.has_quit() && SDL_WaitEvent(nullptr))
                state->take_events(events);
            // A fresh pacer forgets the pause, which would otherwise count as one long frame: at a
            // share of 0.1, 60 seconds would raise the mean by about 6.
            pacer = {};
        } else {
            SDL_GL_SwapWindow(state->window);
            pacer.wait(runtime.world().frame_rate());
        }
    }
    // The callbacks hold the raw window pointer, so they are taken back when the loop ends.
    device.shell = {};
}

std::string user_data_folder(std::string_view name) {
    if (std::string_view(SDL_GetPlatform()) != "Linux") {
        char* path = SDL_GetPrefPath("", std::string(name).c_str());
        if (!path)
            fail("cannot make the data folder");
        return folder_from(path);
    }
    // A relative or empty home would put the progress wherever the game was started, or at the root.
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    const char* data_home = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    // folder_from() frees what it is given, so the environment's string is duplicated first. With
    // only HOME set, to /home/user, the name "game" gives /home/user/.local/share/game.
    if (absolute(data_home))
        return folder_from(SDL_strdup(data_home)) + "/" + std::string(name);
    if (absolute(home))
        return folder_from(SDL_strdup(home)) + "/.local/share/" + std::string(name);
    throw StartError(
        "there is no home folder to keep the progress in (HOME is not a full path); name one with --data");
}

std::string executable_folder() {
    char* path = SDL_GetBasePath();
    return path ? folder_from(path) : ".";
}

std::string system_language() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The code is copied before the list is freed. Just the first preference counts, and a
    // three-letter code gives way to "en".
    const std::string language = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return language.size() == 2 ? language : "en";
}
