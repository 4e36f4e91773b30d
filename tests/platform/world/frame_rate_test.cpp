// A scene may run at a rate of its own: it counts its own frames, and what the game times in seconds keeps
// its length in it.
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/world/probe.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Scene quick_scene{"quick"};
constexpr Scene usual_scene{"usual"};
constexpr Scene unrated_scene{"unrated"};

struct Ball : Entity {
    explicit Ball(const Birth& birth) : Entity(birth) { body.add({.shape = Circle{10}}); }
    Body body{*this};
};

class SceneRate : public testing::Test {
protected:
    SceneRate() {
        world.define_scene(
            quick_scene, {400, 300}, [] {}, 60);
        world.define_scene(usual_scene, {400, 300}, [] {});
        // A scene of no frames a second would never move: it runs at the game's rate.
        world.define_scene(
            unrated_scene, {400, 300}, [] {}, 0);
    }
    void enter(Scene scene) {
        world.go_to(scene);
        runtime.step();
    }
    /// Frames until the test holds, at most ten seconds' worth of the fastest scene.
    template <class Test>
    int frames_until(Test done) {
        int frames = 0;
        while (!done() && frames < 600) {
            runtime.step();
            ++frames;
        }
        return frames;
    }

    Diary diary;
    TestRuntime runtime;
    World& world = runtime.world();
};

// The quick scene first, then back to one at the game's rate: each second lasts as many frames as the scene
// runs a second, for the physics, the sound and the notice band alike.
TEST_F(SceneRate, ASecondLastsTheScenesFramesAndLeavingBringsBackThirty) {
    for (const auto& [scene, rate] :
         {std::pair{quick_scene, 60}, {usual_scene, 30}, {quick_scene, 60}, {unrated_scene, 30}}) {
        SCOPED_TRACE(scene.name);
        enter(scene);
        EXPECT_EQ(world.frame_rate(), rate);
        EXPECT_EQ(world.seconds(1.5), rate * 3 / 2);

        // Falling from rest for a second, under 10 m/s² at 10 pixels a metre: 50 pixels, and a speed of 100
        // pixels a second, read per frame of the scene.
        world.physics().start({.pixels_per_metre = 10, .gravity = {0, 10}, .sub_steps = 1});
        Ball& ball = world.create<Ball>();
        runtime.step(rate);
        EXPECT_NEAR(ball.position.y, 50, 2);
        EXPECT_NEAR(ball.body.velocity().y, 100.0 / rate, 0.01);
        ball.remove();

        Audio& audio = runtime.audio();
        const SoundInstance tone = audio.play(audio.named("snd_tone"));
        runtime.step(rate / 2);
        EXPECT_NEAR(audio.position(tone), 0.5, 0.01);
        audio.stop(tone);

        runtime.device().show_message("saved");
        EXPECT_EQ(frames_until([&] { return runtime.device().notice.frames_left == 0; }),
                  Device::notice_time / 30 * rate);
    }
    EXPECT_THAT(runtime.missing, IsEmpty());
}

// A persistent entity serves every scene, so its timers count the game's own frames; the scene's own count
// the scene's.
TEST_F(SceneRate, APersistentTimerKeepsTheGamesSeconds) {
    Probe& service = world.create<Probe>({}, 0, diary, "service");
    service.persistent = true;
    service.tells = {"timer"};
    enter(quick_scene);
    Probe& local = world.create<Probe>({}, 0, diary, "local");
    local.tells = {"timer"};
    service.timer.start(30);
    local.timer.start(30);
    runtime.step(30);
    EXPECT_THAT(diary, ElementsAre("local timer"));
    EXPECT_DOUBLE_EQ(service.timer.remaining(), 15);
    runtime.step(29);
    EXPECT_THAT(diary, ElementsAre("local timer"));
    runtime.step();
    EXPECT_THAT(diary, ElementsAre("local timer", "service timer"));

    // Back at the game's rate, a frame is a whole one again.
    enter(usual_scene);
    service.timer.start(30);
    runtime.step(29);
    EXPECT_THAT(diary, ElementsAre("local timer", "service timer"));
    runtime.step();
    EXPECT_THAT(diary, ElementsAre("local timer", "service timer", "service timer"));
}

} // namespace
