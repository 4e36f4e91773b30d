/*
 * Turns finger calls into SDL mouse events and hands each one straight to the window's event
 * handler. The three optionals record which finger has the left button, which is pinned and which
 * waits aside.
 */
#include "pilot/mouse.h"

#include "platform/device/device.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mouse.h>

#include <utility>

void MouseHand::point(Vec2 at) {
    pointer = at;
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = int(at.x), .y = int(at.y)}};
    events.handle(event, device.display);
}

void MouseHand::button(int which, bool down) {
    SDL_Event event{.button = {.type = Uint32(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                               .button = Uint8(which),
                               .x = int(pointer.x),
                               .y = int(pointer.y)}};
    events.handle(event, device.display);
}

void MouseHand::press(Held held) {
    point(held.at);
    button(SDL_BUTTON_LEFT, true);
    left = held.finger;
}

// When fingers 0, 1 and 2 go down in turn, 0 takes the left button, 1 is pinned, and 2 takes the
// button while 0 waits aside. Lifting 2 presses 0 again.
void MouseHand::down(int finger, Vec2 at) {
    up(finger);
    if (!left)
        return press({finger, at});
    // Copied before point() moves the pointer, which is the only record of where the left finger
    // is.
    const Held holding{*left, pointer};
    button(SDL_BUTTON_LEFT, false);
    left.reset();
    if (pin) {
        aside = holding;
        return press({finger, at});
    }
    // Pins the new finger, and goes back to the one that the left button held.
    point(at);
    button(SDL_BUTTON_RIGHT, true);
    button(SDL_BUTTON_RIGHT, false);
    pin = {finger, at};
    press(holding);
}

void MouseHand::move(int finger, Vec2 at) {
    if (left == finger)
        return point(at);
    // A finger set aside has no button down, so only its place for the later press changes.
    if (aside && aside->finger == finger)
        aside->at = at;
    // A pin cannot slide: it is lifted and pinned again.
    if (pin && pin->finger == finger)
        down(finger, at);
}

void MouseHand::up(int finger) {
    if (left == finger) {
        button(SDL_BUTTON_LEFT, false);
        left.reset();
        if (aside)
            press(*std::exchange(aside, std::nullopt));
    } else if (pin && pin->finger == finger) {
        button(SDL_BUTTON_RIGHT, true);
        button(SDL_BUTTON_RIGHT, false);
        pin.reset();
    } else if (aside && aside->finger == finger) {
        aside.reset();
    }
}

void MouseHand::let_go() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    events.handle(event, device.display);
    left.reset();
    pin.reset();
    aside.reset();
}
