/*
 * Checks the world's rules for entities: the order of the phases in a frame, timers, removal,
 * scene changes, suspension, queries, hit tests and animation. Most tests create probes, step the
 * headless runtime by whole frames and compare the shared diary, in which each probe writes its
 * name and the handler that ran. A probe's actions let a test create, remove or change scene in
 * the middle of a phase. An entry that is absent counts as much as one that is there, since the
 * whole diary is compared.
 */
#include "platform/skeleton/skeleton.h"
#include "platform/storage/value.h"
#include "platform/world/probe.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Scene second_scene{"second"};

// Adds nothing but a type of its own, to show that queries and ordering treat a derived type like
// its base.
class ChildProbe : public Probe {
    using Probe::Probe;
};

class WorldTest : public testing::Test {
protected:
    template <class T = Probe>
    T& probe(const std::string& name, std::vector<std::string> tells = {}, double depth = 0) {
        T& made = world.create<T>({}, depth, diary, name);
        made.tells = std::move(tells);
        return made;
    }

    // Declared before the runtime and so destroyed after it, because the probes in the world hold
    // a reference to it.
    Diary diary;
    TestRuntime runtime;
    World& world = runtime.world();
};

TEST_F(WorldTest, PhasesRunInOrderOnceWithoutPixels) {
    probe("a").timer.start(1);
    world.post_answer(Value::Map{});
    runtime.step();
    EXPECT_THAT(diary, ElementsAre("a answer", "a early", "a timer", "a step", "a late", "a draw",
                                   "a draw_end", "a overlay"));
}

TEST_F(WorldTest, StepsGoByAgeAndDrawsByDepthThenAge) {
    probe("front", {"step", "draw"}, -1);
    probe<ChildProbe>("back", {"step", "draw"}, 5);
    probe("twin", {"step", "draw"}, 5);
    // An invisible entity still steps but is not drawn.
    probe("hidden", {"step", "draw"}).visible = false;
    runtime.step();
    EXPECT_THAT(diary, ElementsAre("front step", "back step", "twin step", "hidden step", "back draw",
                                   "twin draw", "front draw"));
}

TEST_F(WorldTest, OneMadeDuringAPhaseSitsItOut) {
    // "none" matches no handler and so keeps the maker out of the diary, which an empty list would
    // not. The new probe misses the step phase it was made in and joins at the late one.
    probe("maker", {"none"}).does["step"] = [&] { probe("made", {"step", "late"}); };
    runtime.step();
    EXPECT_THAT(diary, ElementsAre("made late"));
}

TEST_F(WorldTest, IsFoundByTypeInsideItsCreateHandler) {
    struct Counter : Entity {
        using Entity::Entity;
        int seen = 0;
        // The count includes the entity being created, so the first sees 1 and the second 2.
        void on_create() override { seen = world().count<Counter>(); }
    };
    EXPECT_EQ(world.create<Counter>().seen, 1);
    EXPECT_EQ(world.create<Counter>().seen, 2);
}

TEST_F(WorldTest, TimersCountWholeFramesAndCanBeReadAndStopped) {
    // Part of a frame counts as a whole one, so 2.5 takes 3 frames, and a length of 0 still waits
    // for the next frame. Probes from earlier rounds stay in the scene, so a timer that repeated
    // would show up in the later ones.
    for (const auto& [length, frames] : {std::pair{1.0, 1}, {2.5, 3}, {0.1 * 30, 3}, {0.0, 1}}) {
        diary.clear();
        probe("a", {"timer"}).timer.start(length);
        runtime.step(frames - 1);
        EXPECT_THAT(diary, IsEmpty()) << length;
        runtime.step();
        EXPECT_THAT(diary, ElementsAre("a timer")) << length;
    }
    Timer& timer = probe("stopped", {"timer"}).timer;
    timer.start(5);
    runtime.step(2);
    EXPECT_EQ(timer.remaining(), 3);
    timer.stop();
    runtime.step(9);
    EXPECT_THAT(diary, ElementsAre("a timer"));
}

TEST_F(WorldTest, RemovalIsImmediateAndHappensOnce) {
    Probe& first = probe("first", {"destroy", "late"});
    Probe& second = probe("second");
    const Handle<Probe> handle = first;
    int counted_inside = 0;
    // While its destroy handler runs, the entity is still counted, hence 2, and removing it again
    // from in there must not start the handler a second time.
    first.does["destroy"] = [&] {
        counted_inside = world.count<Probe>();
        first.remove();
    };
    // This action is stored in the very probe it removes and goes on afterwards, so the object has
    // to outlast its removal until the handler returns. The second probe is removed before its
    // turn and writes "destroy" but no "early".
    first.does["early"] = [&] {
        first.remove();
        EXPECT_FALSE(handle);
        EXPECT_EQ(world.count<Probe>(), 1);
        second.remove();
    };
    runtime.step();
    EXPECT_EQ(counted_inside, 2);
    EXPECT_THAT(diary, ElementsAre("first destroy", "second destroy"));
    probe("successor");
    // A handle to a removed entity stays empty even after another of the same type has been made.
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(WorldTest, SceneChangesAtTheFramesEnd) {
    world.define_scene(second_scene, {800, 600}, [&] {
        // Only the persistent probe is left when the new scene is built. The leaver and the
        // latecomer made during scene_end are gone, and without a "destroy" in the diary. The
        // restart below runs this check again.
        EXPECT_EQ(world.count<Probe>(), 1);
        probe("new", {"scene_start", "timer", "step"}).timer.start(1);
    });
    probe("stays", {"scene_end", "scene_start"}).persistent = true;
    Probe& leaver = probe("leaver", {"scene_end", "destroy", "overlay"});
    leaver.does["step"] = [&] { world.go_to(second_scene); };
    leaver.does["scene_end"] = [&] { probe("latecomer"); };
    runtime.step(2);
    EXPECT_THAT(diary, ElementsAre("leaver overlay", "stays scene_end", "leaver scene_end",
                                   "stays scene_start", "new scene_start", "new timer", "new step"));
    EXPECT_EQ(world.camera.size, (Vec2{800, 600}));

    const Handle<Probe> before_restart = probe("old");
    // Going to the scene one is already in builds it afresh.
    world.go_to(second_scene);
    runtime.step();
    EXPECT_FALSE(before_restart);
}

TEST_F(WorldTest, SuspendedEntitiesSleepAndGoOnWhereTheyWere) {
    probe("sleeper").timer.start(2);
    const Probe& guard = probe("guard", {"none"});
    // The test picks out those who stay awake. The sleeper is older, yet first finds the guard, so
    // queries pass over suspended entities.
    world.suspend_all([&](Entity& entity) { return &entity == &guard; });
    runtime.step(5);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(world.first<Probe>(), &guard);
    world.resume_all();
    runtime.step();
    // Five frames asleep cost the timer nothing, and the one frame awake takes it from 2 to 1.
    EXPECT_EQ(world.first<Probe>()->timer.remaining(), 1);
}

TEST_F(WorldTest, QueriesCoverChildTypes) {
    probe("far").position = {100, 0};
    ChildProbe& near = probe<ChildProbe>("near");
    EXPECT_EQ(world.count<Probe>(), 2);
    EXPECT_EQ(world.count<ChildProbe>(), 1);
    // From x 40 the near probe is 40 away and the far one 60.
    EXPECT_EQ(world.nearest<Probe>({40, 0}), &near);
}

TEST_F(WorldTest, BoxesFollowScaleMirrorAndTurn) {
    Probe& plank = probe("plank");
    plank.position = {200, 100};
    // Without a sprite an entity has no area and does not contain even its own position.
    EXPECT_FALSE(plank.contains(plank.position));

    plank.set_sprite(Sprite("spr_plank"));
    plank.visible = false;
    plank.scale = {-2, 1};
    EXPECT_EQ(plank.box(), (Rect{0, 90, 200, 110}));
    plank.scale = {1, 1};
    plank.angle = 45;
    EXPECT_TRUE(plank.contains_exactly({250, 50}));
    EXPECT_TRUE(plank.contains({260, 95}));
    // Seen from the plank's origin the point is (60, -5), which is about 39 off the line of a
    // plank only 10 thick on either side. It is inside the upright box around the turned plank,
    // but not on the plank.
    EXPECT_FALSE(plank.contains_exactly({260, 95}));
}

TEST_F(WorldTest, ExactTestsSeeHoles) {
    Probe& hoop = probe("hoop");
    hoop.set_sprite(Sprite("spr_hoop"));
    hoop.scale = {2, 2};
    EXPECT_FALSE(hoop.contains_exactly({0, 0}));
    EXPECT_TRUE(hoop.contains_exactly({80, 0}));
    // The square lies wholly in the hole. Stretched to x 70, it reaches the ring.
    EXPECT_FALSE(hoop.overlaps_exactly({-30, -30, 30, 30}));
    EXPECT_TRUE(hoop.overlaps_exactly({-30, -30, 70, 30}));
}

TEST_F(WorldTest, AnimationsEndOncePerPassAndNeverWhenStill) {
    Probe& picture = probe("picture", {"animation_end"});
    picture.set_sprite(Sprite("spr_three_frames"));
    // At 0.3 a frame, three pictures take ten frames, so exactly one end falls within the ten
    // steps.
    picture.frame_speed = 0.3;
    Probe& lever = probe("lever", {"animation_end", "click"});
    lever.set_sprite(Sprite("spr_lever"));
    // Hiding the lever does not stop its animation: its event and its end still come.
    lever.visible = false;
    runtime.step(10);
    EXPECT_THAT(diary, ElementsAre("lever click", "picture animation_end", "lever animation_end"));

    diary.clear();
    picture.frame_speed = lever.frame_speed = 0;
    runtime.step(30);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(WorldTest, APictureAskedForBonesIsHarmless) {
    Probe& plank = probe("plank");
    plank.set_sprite(Sprite("spr_plank"));
    plank.skeleton().play("dance");
    plank.bone_position("knee");
    // A plain picture has neither the animation nor the bone, and each request logs one missing
    // name.
    EXPECT_EQ(runtime.missing.size(), 2u);
}

} // namespace
