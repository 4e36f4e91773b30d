/*
 * Tests how window, touch, mouse and key events become fingers, keys and a paused device. Each
 * event passes through the fixture into the handler, and the runtime then steps once, so the
 * checks see the state just after that event. Events sent earlier in a test still count, since
 * held fingers and the pinned one carry over from one to the next.
 */
#include "platform/device/window_events.h"
#include "platform/test_runtime.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace {

struct Events : testing::Test {
    /// The window has two pixels to each of the mouse's units.
    void send(const SDL_Event& event) {
        // Half the display is given as the window's size, so a mouse at (100, 40) lands on (200,
        // 80).
        events.handle(event, runtime.device().display / 2);
        runtime.step();
    }
    void touch(Uint32 type, SDL_FingerID id) {
        send({.tfinger = {.type = type, .fingerId = id, .x = 0.5, .y = 0.25}});
    }
    void window(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    TestRuntime runtime;
    Input& input = runtime.input();
    // Built from the two members above, which must therefore stay declared before it.
    WindowEvents events{input, runtime.device()};
};

TEST_F(Events, TouchesTakeTheLowestFreeOfFiveFingers) {
    for (const SDL_FingerID id : {70, 71, 72, 73, 74, 75})
        touch(SDL_FINGERDOWN, id);
    // The sixth touch found no finger free, so lifting it must let go of none. Lifting 71 then
    // frees finger 1 alone.
    touch(SDL_FINGERUP, 75);
    touch(SDL_FINGERUP, 71);
    for (int finger = 0; finger < finger_count; ++finger)
        EXPECT_EQ(input.finger(finger).held, finger != 1);
    touch(SDL_FINGERDOWN, 76);
    EXPECT_TRUE(input.finger(1).went_down);
    EXPECT_EQ(input.display_position(1), (Vec2{200, 75}));
}

TEST_F(Events, ARightClickPinsASecondFingerUntilTheNextRightClick) {
    const auto mouse = [&](Uint32 type, Uint8 button, int x) {
        // Motion and button events fill different members of SDL's union, so each type needs its
        // own initialiser.
        if (type == SDL_MOUSEMOTION)
            return send({.motion = {.type = type, .x = x, .y = 40}});
        send({.button = {.type = type, .button = button, .x = x, .y = 40}});
    };
    const auto right_click = [&](int x) {
        mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x);
        mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x);
    };
    // Touches go by it.
    touch(SDL_FINGERDOWN, 70);
    right_click(100);
    EXPECT_TRUE(input.finger(1).held);
    EXPECT_EQ(input.display_position(1), (Vec2{200, 80}));
    // The pin holds finger 1 and touch 70 holds finger 0, which leaves 2 as the lowest free.
    touch(SDL_FINGERDOWN, 71);
    EXPECT_TRUE(input.finger(2).went_down);
    touch(SDL_FINGERUP, 71);
    touch(SDL_FINGERUP, 70);
    EXPECT_TRUE(input.finger(1).held);

    // The pointer leaves it behind, and the left button is the first finger, elsewhere.
    mouse(SDL_MOUSEMOTION, 0, 20);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30);
    mouse(SDL_MOUSEMOTION, 0, 35);
    EXPECT_TRUE(input.finger(0).held);
    EXPECT_EQ(input.display_position(0), (Vec2{70, 80}));
    EXPECT_EQ(input.display_position(1), (Vec2{200, 80}));

    // A click while pinned lifts the finger where it was: the position stays at 200 and does not
    // become 120.
    right_click(60);
    EXPECT_FALSE(input.finger(1).held);
    EXPECT_TRUE(input.finger(0).held);
    EXPECT_EQ(input.display_position(1), (Vec2{200, 80}));

    // Losing the focus lifts it, and the next right click pins it again.
    right_click(60);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(input.finger(1).held);
    // Had losing the focus left the pin counted as set, this click would lift it instead of
    // pinning at 90 * 2 = 180.
    right_click(90);
    EXPECT_TRUE(input.finger(1).held);
    EXPECT_EQ(input.display_position(1), (Vec2{180, 80}));
}

TEST_F(Events, MinimisingPausesAndLetsGoOfTheMouse) {
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 40}});
    EXPECT_TRUE(input.finger(0).went_down);
    EXPECT_EQ(input.display_position(0), (Vec2{60, 80}));
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(runtime.device().paused);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(runtime.device().paused);
    EXPECT_TRUE(input.finger(0).went_up);
}

TEST_F(Events, EscapeIsTheBackKeyAndDoesNotRepeat) {
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(input.key(Key::back).went_down);
    // The step after the first press has passed, so went_down could only be true here if the
    // repeat counted as a new press.
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(input.key(Key::back).went_down);
}

} // namespace
