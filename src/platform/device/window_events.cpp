/*
 * Sorts SDL's events into calls on the input and changes to the device's pause. Mouse positions
 * are turned into display pixels before they are posted, and touches come as shares of the window.
 * `touches` is the state shared by the mouse, touch and pin code: an index in it is the finger
 * number posted to the input, and an empty entry is a free place. Place 0 doubles as the mouse's
 * finger, so the mouse's moves and left button are ignored while a touch holds it.
 */
#include "platform/device/window_events.h"

#include "platform/device/device.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace {

/// Keeps the pinned finger's place among the touches. No touch device reports it, as the mouse makes no
/// touches here.
const std::pair<std::int64_t, std::int64_t> pinned_by_mouse{SDL_MOUSE_TOUCHID, SDL_BUTTON_RIGHT};

} // namespace

void WindowEvents::handle(const SDL_Event& event, Vec2 window_size) {
    // Dividing by the window's size first makes the result independent of the mouse's units. With
    // a window of 800 by 600 and a display of 1600 by 1200, the mouse at (400, 150) gives the
    // shares (0.5, 0.25) and the pixel (800, 300).
    const auto in_pixels = [&](int x, int y) {
        return scaled(device.display, {x / window_size.x, y / window_size.y});
    };
    switch (event.type) {
    case SDL_QUIT: device.quit(); break;
    case SDL_WINDOWEVENT: handle_window(event); break;
    case SDL_APP_WILLENTERBACKGROUND:
        device.paused = true;
        release_all();
        break;
    case SDL_APP_DIDENTERFOREGROUND: device.paused = false; break;
    case SDL_MOUSEMOTION:
        if (!touches[0])
            input.post_move(0, in_pixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse_button(event, in_pixels(event.button.x, event.button.y)); break;
    case SDL_MOUSEWHEEL:
        // A notch of the wheel is a key pressed and let go.
        if (event.wheel.y != 0) {
            const Key notch = event.wheel.y > 0 ? Key::wheel_up : Key::wheel_down;
            input.post_key(notch, true);
            input.post_key(notch, false);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle_touch(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event); break;
    }
}

void WindowEvents::handle_window(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        device.paused = true;
        release_all();
        break;
    // Losing the focus lets go of everything but does not pause. A key let go over another window
    // may never be reported here, and would otherwise stay down.
    case SDL_WINDOWEVENT_FOCUS_LOST: release_all(); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: device.paused = false; break;
    }
}

void WindowEvents::handle_mouse_button(const SDL_Event& event, Vec2 at) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_RIGHT) {
        input.post_key(Key::right_button, down);
        if (down)
            toggle_pin(at);
    }
    // The right button ends here too, after its key and pin are done.
    if (event.button.button != SDL_BUTTON_LEFT || touches[0])
        return;
    if (down) {
        input.post_down(0, at);
    } else {
        // The move comes first, so that the finger lifts where the button was let go and not at
        // the last reported motion.
        input.post_move(0, at);
        input.post_up(0);
    }
}

void WindowEvents::toggle_pin(Vec2 at) {
    // The pin is found by its value, as it can lie in any place after the first.
    const auto pin = std::ranges::find(touches, std::optional(pinned_by_mouse));
    if (pin != touches.end()) {
        pin->reset();
        return input.post_up(int(pin - touches.begin()));
    }
    // The mouse itself is the first finger.
    const auto place = std::ranges::find(touches.begin() + 1, touches.end(), std::optional<Touch>());
    // With every other place taken, the click still counts as a key but pins nothing.
    if (place == touches.end())
        return;
    *place = pinned_by_mouse;
    input.post_down(int(place - touches.begin()), at);
}

void WindowEvents::handle_touch(const SDL_Event& event) {
    // A touch pad reports fingers too, but those move the mouse.
    if (SDL_GetNumTouchDevices() > 0 &&
        SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Touch touch{event.tfinger.touchId, event.tfinger.fingerId};
    const bool down = event.type == SDL_FINGERDOWN;
    // A new finger looks for the first free place, and a known one for the place that holds its
    // own pair. A finger that found no place when it came down is not found later either, so its
    // motions and its lifting are dropped too.
    const auto place = std::ranges::find(touches, down ? std::nullopt : std::optional(touch));
    if (place == touches.end())
        return;
    const int finger = int(place - touches.begin());
    const Vec2 at = scaled(device.display, {event.tfinger.x, event.tfinger.y});
    if (down) {
        *place = touch;
        return input.post_down(finger, at);
    }
    input.post_move(finger, at);
    if (event.type == SDL_FINGERUP) {
        // Freeing the place lets the next finger that comes down use this number again.
        place->reset();
        input.post_up(finger);
    }
}

void WindowEvents::handle_key(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    const std::optional<Key> key =
        code == SDLK_ESCAPE || code == SDLK_AC_BACK ? Key::back : key_named(SDL_GetKeyName(code));
    // Held keys repeat their down event, and only the first one is passed on. Keys without a name
    // in the game are dropped.
    if (key && !event.key.repeat)
        input.post_key(*key, event.type == SDL_KEYDOWN);
}

void WindowEvents::release_all() {
    // The places must be emptied along with the input. A finger still on the glass then finds no
    // place when it lifts, and the next right click pins afresh instead of lifting.
    touches = {};
    input.post_release_all();
}
