/*
 * Plays fingers through `pilot` into small receivers and checks who hears a touch and which
 * buttons act on it. Listener keeps its calls as text, so one comparison covers both their number
 * and their order, and Counting makes a button type count its taps. put_down and lift each end
 * with one frame, while a bare pilot.down leaves its touch to share the next one. The homing drag
 * is called directly instead, so its frames are counted by those calls.
 */
#include "frame/bare_game.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "frame/touch/dispatcher.h"
#include "frame/touch/homing_drag.h"
#include "frame/touch/pulse_button.h"
#include "frame/touch/push_button.h"

#include "assets/frame/audio.h"
#include "assets/frame/controls.h"
#include "assets/frame/motion.h"

namespace {

constexpr Vec2 here{300, 300};
constexpr Vec2 there{700, 300};

/// Writes down what it hears: D and U for its own handlers, d and u for the global ones.
struct Listener final : mtObj {
    using mtObj::mtObj;
    std::string heard;

    void on_create() override { set_sprite(spr_home_btn); }
    void on_touch_down() override { heard += 'D'; }
    void on_touch_up() override { heard += 'U'; }
    void on_global_touch_down() override { heard += 'd'; }
    void on_global_touch_up() override { heard += 'u'; }
};

template <class Button>
struct Counting final : Button {
    using Button::Button;
    int taps = 0;

    // The base class depends on the template parameter, so a bare set_sprite would not be looked
    // up there; this-> puts the lookup off until the button type is known.
    void on_create() override { this->set_sprite(spr_home_btn); }
    void on_tap() override { ++taps; }
};

class Touch : public BareGame {
protected:
    void put_down(int finger, Vec2 at) {
        pilot.down(finger, pilot.on_display(at));
        pilot.step();
    }
    void lift(int finger) {
        pilot.up(finger);
        pilot.step();
    }
};

TEST_F(Touch, OneNewTouchAFrameGoesToTheReceiverInFront) {
    Listener& behind = world.create<Listener>(here, 5);
    Listener& front = world.create<Listener>(here, 1);
    Listener& equal = world.create<Listener>(here, 1);
    Listener& aside = world.create<Listener>(there, 3);
    // The lowest depth is in front, so -9 would win over front's 1 if mt_enable did not rule this
    // one out.
    Listener& disabled = world.create<Listener>(here, -9);
    disabled.mt_enable = false;

    // No frame is stepped here, so this touch arrives together with finger 1's. Just one of the
    // two is handed out, which leaves aside silent although finger 0 is on it.
    pilot.down(0, pilot.on_display(there));
    put_down(1, here);
    lift(0);
    lift(1);
    EXPECT_EQ(front.heard, "DUu");
    EXPECT_EQ(behind.heard + equal.heard + aside.heard + disabled.heard, "");
}

TEST_F(Touch, AFingerIsFollowedOffItsReceiverAndGlobalReceiversHearAll) {
    Listener& holder = world.create<Listener>(here);
    Listener& global = world.create<Listener>(there);
    global.mt_global = true;

    pilot.drag(here, {500, 100});
    EXPECT_EQ(holder.heard, "Du");
    EXPECT_LT(distance(holder.touch(), {500, 100}), 0.01);
    EXPECT_FALSE(holder.held());
    pilot.tap(there);
    // The first du is the drag's, heard from afar. The tap on the receiver itself adds d and D on
    // the way down, then u, U, u on the way up: one u as a global receiver, then the Uu that a
    // holder hears when the finger lifts on it.
    EXPECT_EQ(global.heard, "du"
                            "dDuUu");
}

TEST_F(Touch, ASecondFingerTakesOverExceptOnTheRollersRoad) {
    for (const auto& [scene, held] : {std::pair{rm_assamble, 1}, {rm_minigame_road_roller, 0}}) {
        enter(scene);
        Listener& listener = world.create<Listener>(here);
        put_down(0, here);
        put_down(1, here);
        EXPECT_EQ(listener.heard, "DD");
        EXPECT_EQ(listener.mt_devId_p, held);
        lift(0);
        lift(1);
    }
}

TEST_F(Touch, InMultiTouchModeEveryReceiverUnderATouchTakesIt) {
    world.first<obj_mtPool>()->mt_singleMode = false;
    Listener& first = world.create<Listener>(here, 1);
    Listener& second = world.create<Listener>(here, 2);
    Listener& global = world.create<Listener>(there);
    global.mt_global = true;
    pilot.tap(here);
    EXPECT_EQ(first.heard + second.heard + global.heard, "DUuDUu");
}

TEST_F(Touch, APushButtonActsUnlessTheFingerTravelled) {
    // The limit depends on the scene and is itself too far: 19 units still tap in rm_assamble and
    // 20 do not, against 149 and 150 in rm_game.
    const struct {
        Scene scene;
        double travel;
        int taps;
    } cases[] = {{rm_assamble, 19, 1}, {rm_assamble, 20, 0}, {rm_game, 149, 1}, {rm_game, 150, 0}};
    for (const auto& row : cases) {
        enter(row.scene);
        auto& button = world.create<Counting<obj_button>>(here);
        pilot.drag(here, here + Vec2{row.travel, 0});
        EXPECT_EQ(button.taps, row.taps) << row.travel;
    }
}

TEST_F(Touch, APushButtonIsShieldedByBlockersAndCurtains) {
    auto& button = world.create<Counting<obj_button>>(here);
    world.create<obj_block>({}, -29);
    state.next_tran = true;
    pilot.tap(button);
    EXPECT_EQ(button.taps, 0);
    EXPECT_FALSE(state.next_tran);

    button.depth = -31;
    pilot.tap(button);
    EXPECT_EQ(button.taps, 1);

    room_goto_f(game, rm_main);
    pilot.tap(button);
    EXPECT_EQ(button.taps, 1);
}

TEST_F(Touch, OnePulseButtonOfATypeActsInTheTenthFrame) {
    auto& first = world.create<Counting<obj_btn>>(here);
    auto& second = world.create<Counting<obj_btn>>(there);
    put_down(0, here);
    put_down(1, there);
    // The first button has had two frames by now, one from each put_down, so these seven make nine
    // and the next is its tenth. The second was pressed a frame later and would be due in frame
    // eleven; the ten further frames below run well past that.
    pilot.step(7);
    EXPECT_EQ(first.taps, 0);
    pilot.step();
    EXPECT_EQ(first.taps, 1);
    EXPECT_EQ(first.scale, uniform(1));
    pilot.step(10);
    EXPECT_EQ(second.taps, 0);
}

TEST_F(Touch, TheScreenMayDimAfterTwoMinutesUntilTheNextTouch) {
    pilot.tap(here);
    pilot.step(seconds(119));
    EXPECT_FALSE(game.device().power_saving());
    pilot.step(seconds(1));
    EXPECT_TRUE(game.device().power_saving());
    pilot.tap(here);
    EXPECT_FALSE(game.device().power_saving());
}

TEST_F(Touch, AHomingDragFollowsWithinItsLimitsAndGlidesExactlyHome) {
    constexpr double glide_speed = 0.1;
    constexpr Frames still_frames = 2;
    // std::min takes its arguments by reference, so a plain local constant would have to be
    // captured by the lambda below; a static one need not be.
    static constexpr double fence = 500;
    Actor& thing = world.create<Actor>(here);
    HomingDrag drag(crv_return, glide_speed, {snd_all_wrong, still_frames, [](Actor& dragged) {
                                                  dragged.position.x = std::min(dragged.position.x, fence);
                                              }});

    drag.take(game);
    EXPECT_EQ(pilot.count_logged(Log::Kind::sound, "snd_all_wrong"), 1);
    // These two calls use up the still frames without moving the thing. The third jumps straight
    // to the finger, with x cut from 700 to 500.
    for (Frames frame = 0; frame < still_frames; ++frame)
        EXPECT_FALSE(drag.follow(thing, there));
    EXPECT_EQ(thing.position, here);
    EXPECT_TRUE(drag.follow(thing, there));
    EXPECT_EQ(thing.position, (Vec2{fence, here.y}));
    EXPECT_TRUE(drag.let_go());
    EXPECT_FALSE(drag.let_go());
    EXPECT_FALSE(drag.follow(thing, here));

    // Dropped just beside its home, which moves on the way: it still takes the same time, and lands on it.
    const Vec2 home = here + Vec2{0.3, -0.2};
    drag.glide_home(thing.position, home + Vec2{0, 40});
    Frames frames = 1;
    drag.step(thing.position);
    drag.steer(home);
    while (!drag.step(thing.position))
        ++frames;
    // At a speed of 0.1 the glide takes 1 / 0.1 = 10 steps. The count starts at 1 for the step
    // before steer and leaves out the last step, the one that returns true, hence the + 1.
    // Steering to a new home must not start the count over.
    EXPECT_EQ(frames + 1, Frames(1 / glide_speed));
    EXPECT_EQ(thing.position, home);
    EXPECT_FALSE(drag.gliding());

    drag.glide_home(thing.position, there);
    drag.step(thing.position);
    const Vec2 caught = thing.position;
    drag.take(game);
    EXPECT_FALSE(drag.gliding());
    EXPECT_FALSE(drag.step(thing.position));
    EXPECT_EQ(thing.position, caught);
}

} // namespace
