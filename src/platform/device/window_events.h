// Turns the window's events into fingers, keys and the application's pauses. The mouse is the first
// finger, and a right click pins another.
#pragma once

#include "platform/input/input.h"

#include <cstdint>

union SDL_Event;

class WindowEvents {
public:
    WindowEvents(Input& input, Device& device) : input(input), device(device) {}

    /// `window_size` is in the mouse's units, which on a dense display are larger than pixels.
    void handle(const SDL_Event& event, Vec2 window_size);

private:
    /// A touch device, and its number for one of the fingers on it.
    using Touch = std::pair<std::int64_t, std::int64_t>;

    void handle_window(const SDL_Event& event);
    void handle_mouse_button(const SDL_Event& event, Vec2 at);
    /// With no second hand on the screen, a right click puts a finger down at the pointer and holds it
    /// there, still, until the next right click lifts it.
    void toggle_pin(Vec2 at);
    void handle_touch(const SDL_Event& event);
    void handle_key(const SDL_Event& event);
    void release_all();

    Input& input;
    Device& device;
    std::array<std::optional<Touch>, finger_count> touches;
};
