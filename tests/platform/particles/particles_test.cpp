/*
 * Emits particles from a Fountain entity and checks them by pixel or by count. Each call of
 * picture runs a whole frame, so it also ages and moves the particles by one step. Expected places
 * come from the speed, the gravity and the origin of the system.
 */
#include "platform/graphics/graphics.h"
#include "platform/particles/particle_system.h"
#include "platform/test_runtime.h"

#include <gtest/gtest.h>

namespace {

struct Fountain : Entity {
    using Entity::Entity;
    ParticleSystem particles{*this};
};

// The plank is 100 by 20, so a size of 0.2 with a stretch of {1, 5} gives a square of 20. Tests
// that need other values change a copy.
constexpr ParticleType plank{.sprite = Sprite("spr_plank"), .size = {0.2}, .stretch = {1, 5}, .life = {10}};

class ParticlesTest : public testing::Test {
protected:
    Image picture() {
        runtime.run_frame(true);
        return runtime.graphics().read_pixels();
    }

    TestRuntime runtime;
    ParticleSystem& particles = runtime.world().create<Fountain>().particles;
};

TEST_F(ParticlesTest, TheyMoveFallAndChangeColourAroundAMovableOrigin) {
    ParticleType type = plank;
    type.speed = {10};
    type.gravity = 2;
    type.colour = {colours::white, colours::red, colours::black};
    particles.emit(type, {20, 50});
    // Set after the emission, the origin still shifts the particle: 100 + 20 + 50 = 170 across and
    // 50 + 30 = 80 down. The pixel at {180, 80} is the middle of the square.
    particles.origin = {100, 0};
    runtime.step(4);
    // After five frames: 50 across, 2 + 4 + ... + 10 down, and half of its life.
    EXPECT_EQ(picture().at(180, 80), colours::red);
}

TEST_F(ParticlesTest, TheyAreDrawnAtTheirOwnDepth) {
    Entity& wall = runtime.world().create<Entity>({0, 50});
    wall.set_sprite(Sprite("spr_plank"));
    wall.tint = colours::red;
    particles.emit(plank, {20, 50});
    EXPECT_EQ(picture().at(30, 50), colours::red);
    // The depth belongs to the system, so particles already emitted move in front of the wall too.
    particles.depth = -1;
    EXPECT_EQ(picture().at(30, 50), colours::white);
}

TEST_F(ParticlesTest, AtHalfTheirResolutionTheyCoverWhatTheyWouldAtFullAndKeepTheirDepth) {
    Entity& wall = runtime.world().create<Entity>({100, 50});
    wall.set_sprite(Sprite("spr_plank"));
    wall.tint = colours::red;
    particles.resolution = 0.5;
    particles.origin = {100, 0};
    particles.depth = -1;
    // Twenty pixels square, from 120 across and 40 down.
    particles.emit(plank, {20, 50});
    const Image shown = picture();
    // The samples lie 3 pixels inside and outside the edges, which leaves room for the coarser
    // pixels of half resolution.
    EXPECT_EQ(shown.at(123, 50), colours::white);
    EXPECT_EQ(shown.at(137, 43), colours::white);
    EXPECT_EQ(shown.at(143, 50), colours::red);
    EXPECT_EQ(shown.at(130, 63), colours::black);
    particles.depth = 1;
    EXPECT_EQ(picture().at(130, 50), colours::red);
}

TEST_F(ParticlesTest, TheyFreezeWithTheirOwnerAndSpawnAtDeath) {
    ParticleType rocket = plank;
    // Only a pointer is kept, so the type must outlive the particles. plank is a constant that
    // lasts as long as the program.
    rocket.at_death = &plank;
    rocket.count_at_death = 50;
    particles.burst(rocket, {{0, 0, 100, 100}, Emitter::Shape::ellipse}, 2);
    runtime.world().suspend_all([](Entity&) { return false; });
    // Fifty frames are far more than the life of 10, so any ageing during the suspension would
    // show.
    runtime.step(50);
    runtime.world().resume_all();
    runtime.step(9);
    EXPECT_EQ(particles.count(), 2);
    runtime.step();
    // The tenth frame ends both rockets, and each leaves 50 planks: 2 * 50 = 100.
    EXPECT_EQ(particles.count(), 100);
    runtime.step(10);
    EXPECT_EQ(particles.count(), 0);
}

} // namespace
