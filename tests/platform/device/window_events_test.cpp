#include "platform/device/window_events.h"
#include "platform/test_runtime.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace {

struct Events : testing::Test {
    /// The window has two pixels to each of the mouse's units.
    void send(const SDL_Event& event) {
        events.handle(event, runtime.device().display / 2);
        runtime.step();
    }
    void touch(Uint32 type, SDL_FingerID id) {
        send({.tfinger = {.type = type, .fingerId = id, .x = 0.5, .y = 0.25}});
    }
    void window(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    TestRuntime runtime;
    Input& input = runtime.input();
    WindowEvents events{input, runtime.device()};
};

TEST_F(Events, TouchesTakeTheLowestFreeOfFiveFingers) {
    for (const SDL_FingerID id : {70, 71, 72, 73, 74, 75})
        touch(SDL_FINGERDOWN, id);
    touch(SDL_FINGERUP, 75);
    touch(SDL_FINGERUP, 71);
    for (int finger = 0; finger < finger_count; ++finger)
        EXPECT_EQ(input.finger(finger).held, finger != 1);
    touch(SDL_FINGERDOWN, 76);
    EXPECT_TRUE(input.finger(1).went_down);
    EXPECT_EQ(input.display_position(1), (Vec2{200, 75}));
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
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(input.key(Key::back).went_down);
}

} // namespace
