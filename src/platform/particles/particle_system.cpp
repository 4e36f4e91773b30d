/*
 * Keeps a list of particles, moves and ages them in each motion step, and draws them straight or
 * through a smaller canvas. `burst` chooses a place for each particle and hands it to `emit`,
 * which rolls the starting values. A dying particle can emit others in the same step. Wiggles are
 * worked out from a particle's age when needed and are not stored in its values, so they swing
 * around the steady course without adding up.
 */
#include "platform/particles/particle_system.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"
#include "platform/math/random.h"
#include "platform/runtime.h"
#include "platform/world/entity.h"
#include "platform/world/world.h"

namespace {

// In frames. They differ so that the swings do not keep step.
constexpr double size_wiggle_period = 16;
constexpr double speed_wiggle_period = 20;
constexpr double direction_wiggle_period = 24;
constexpr double orientation_wiggle_period = 18;

/// In 0..1.
double spread_share(Random& random, Emitter::Spread spread) {
    if (spread == Emitter::Spread::even)
        return random.real();
    // The mean of three draws gathers around 0.5. For the remaining spread the half turn moves
    // that crowd to the edges: 0.5 becomes 0 and 0.4 becomes 0.9.
    const double bell = (random.real() + random.real() + random.real()) / 3;
    return spread == Emitter::Spread::centred ? bell : wrap(bell + 0.5, 1);
}

Vec2 place_in(const Emitter& emitter, Random& random) {
    Vec2 share;
    // An ellipse draws again until the share falls in the circle that fills the unit square, and
    // scaling to the region then stretches that circle. It therefore uses a varying count of
    // random numbers.
    do {
        share.x = spread_share(random, emitter.spread);
        // A line uses one share for both axes, which puts the place on the region's diagonal from
        // its top left corner.
        share.y = emitter.shape == Emitter::Shape::line ? share.x : spread_share(random, emitter.spread);
    } while (emitter.shape == Emitter::Shape::ellipse && distance(share, {0.5, 0.5}) > 0.5);
    return emitter.region.corner() + scaled(emitter.region.size(), share);
}

} // namespace

/// A triangle wave in -1..1.
double ParticleSystem::Particle::wiggle(double period) const {
    // Starts at 1 for a wrapped value of 0, passes 0 at 0.25, reaches -1 at 0.5 and climbs back.
    // The phase shifts each particle along this wave.
    return std::abs(wrap(age / period + wiggle_phase, 1) * 4 - 2) - 1;
}

void ParticleSystem::Particle::move() {
    // Held at 0, so a negative growth brings the particle to rest instead of sending it backwards.
    speed = std::max(0.0, speed + type.speed.growth);
    direction += type.direction.growth;
    size = std::max(0.0, size + type.size.growth);
    orientation += type.orientation.growth;
    // Gravity is added as a vector, and the sum is split into speed and direction again for the
    // next step. Speed 3 to the right with gravity 4 at 270 degrees gives speed 5 at about 307
    // degrees.
    if (type.gravity != 0) {
        const Vec2 velocity = polar(speed, direction) + polar(type.gravity, type.gravity_direction);
        speed = length(velocity);
        // The `::` is needed because the member `direction` hides the function.
        direction = ::direction({}, velocity);
    }
    position += polar(speed + type.speed.wiggle * wiggle(speed_wiggle_period),
                      direction + type.direction.wiggle * wiggle(direction_wiggle_period));
    ++age;
}

void ParticleSystem::emit(const ParticleType& type, Vec2 at, int count) {
    Random& random = owner().runtime().random();
    const int frames = owner().runtime().sprites().frame_count(type.sprite);
    const auto start = [&random](const Varying& value) { return random.real(value.least, value.most); };
    // Life is rounded to whole frames and is at least 1, which lets the drawing divide by it. The
    // order of the rolls matters for repeatable runs: a changed order gives other particles from
    // the same seed.
    for (int born = 0; born < count; ++born) {
        particles.push_back({
            .type = type,
            .position = at,
            .speed = start(type.speed),
            .direction = start(type.direction),
            .size = start(type.size),
            .orientation = start(type.orientation),
            .wiggle_phase = random.real(),
            .frame = type.frames == ParticleFrames::random ? random.whole(frames - 1) : 0,
            .life = std::max(1, int(std::lround(start(type.life)))),
        });
    }
}

void ParticleSystem::burst(const ParticleType& type, const Emitter& emitter, int count) {
    // Rolls a new place for each particle, where a single `emit` with the count would put them all
    // on one point.
    for (int born = 0; born < count; ++born)
        emit(type, place_in(emitter, owner().runtime().random()));
}

void ParticleSystem::on_motion() {
    // Taken before the loop, since `emit` adds to the same list. Particles born of a death in this
    // step first move in the next one.
    const std::size_t born_earlier = particles.size();
    for (std::size_t index = 0; index < born_earlier; ++index) {
        Particle& particle = particles[index];
        particle.move();
        // Nothing may use `particle` after this call, as `emit` grows the list that it refers
        // into. The equality holds in just one step, because age rises by 1 and the dead are
        // erased below.
        if (particle.age == particle.life && particle.type.at_death)
            emit(*particle.type.at_death, particle.position, particle.type.count_at_death);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Painter& painter) const {
    // The test for an empty list also protects `bounds`, which reads the first particle.
    if (!painter.fills_pixels() || particles.empty())
        return;
    if (resolution >= 1)
        return draw_all(painter, {}, 1);
    // All that the display shows, past the view where a resized window shows more.
    const Rect view = owner().world().camera.shown(owner().runtime().device().display);
    const Rect seen = bounds();
    // Holds the corners of the particles' box within the view, which leaves the part that both
    // share. When the view spans 0..100 and the particles 120..150, both edges land on 100 and the
    // width is 0, so nothing is drawn.
    const Rect area =
        Rect::between(view.nearest_to(seen.corner()), view.nearest_to({seen.right, seen.bottom}));
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // Resolution is below 1 here and must be above 0. An area of 200 by 100 at 0.5 takes a canvas
    // of 100 by 50, which is painted back at twice its size.
    Canvas layer(owner().runtime().graphics(), area.size() * resolution);
    {
        // The block ends the life of `into` before the canvas itself is painted.
        const auto into = painter.into(layer);
        // The shift puts the area's corner on the canvas's (0, 0). It is in canvas units, hence
        // the factor.
        draw_all(painter, -area.corner() * resolution, resolution);
    }
    painter.canvas(layer, area.corner(), {.scale = uniform(1 / resolution)});
}

void ParticleSystem::draw_all(Painter& painter, Vec2 shift, double zoom) const {
    // Sets the blending once for each run of neighbours that share it, and keeps the particles in
    // list order. The inner loop takes at least one particle, so the outer one needs no step of
    // its own.
    for (auto next = particles.begin(); next != particles.end();) {
        const bool additive = next->type.additive;
        const auto blending = painter.blend(additive ? Blend::additive : Blend::normal);
        for (; next != particles.end() && next->type.additive == additive; ++next)
            draw(painter, *next, shift, zoom);
    }
}

Rect ParticleSystem::bounds() const {
    const Sprites& sprites = owner().runtime().sprites();
    // Starts at a particle, because a default box would draw (0, 0) into the result.
    Rect around = Rect::at(origin + particles.front().position, {});
    for (const Particle& particle : particles) {
        const ParticleType& type = particle.type;
        const Vec2 origin_in_frame = sprites.origin(type.sprite);
        const Vec2 far_corner = sprites.size(type.sprite) - origin_in_frame;
        // The distance from the origin to the frame's farthest corner covers every angle: a 60 by
        // 80 frame with its origin in the middle reaches 50. Stretch and the widest size wiggle
        // are then allowed for, so the box may be larger than what is drawn.
        const double reach = length({std::max(std::abs(origin_in_frame.x), std::abs(far_corner.x)),
                                     std::max(std::abs(origin_in_frame.y), std::abs(far_corner.y))}) *
                             std::max(std::abs(type.stretch.x), std::abs(type.stretch.y)) *
                             (particle.size + std::abs(type.size.wiggle));
        around = around.joined(Rect::around(origin + particle.position, {2 * reach, 2 * reach}));
    }
    return around;
}

void ParticleSystem::draw(Painter& painter, const Particle& particle, Vec2 shift, double zoom) const {
    const ParticleType& type = particle.type;
    const double lived = double(particle.age) / particle.life;
    double frame = particle.frame;
    // Animated particles advance one frame per step of age. Over life, age 5 of 10 with 8 frames
    // shows frame 4.
    if (type.frames == ParticleFrames::animated)
        frame = particle.age;
    else if (type.frames == ParticleFrames::over_life)
        frame = lived * owner().runtime().sprites().frame_count(type.sprite);

    // A wiggle can outweigh a small size, and a negative result would mirror the sprite.
    const double size = std::max(0.0, particle.size + type.size.wiggle * particle.wiggle(size_wiggle_period));
    const double angle = particle.orientation + (type.oriented_along_motion ? particle.direction : 0) +
                         type.orientation.wiggle * particle.wiggle(orientation_wiggle_period);
    // Position and size take the same zoom, so the picture keeps its proportions on a smaller
    // canvas.
    painter.sprite(type.sprite, shift + (origin + particle.position) * zoom,
                   {.frame = frame,
                    .scale = type.stretch * (size * zoom),
                    .angle = angle,
                    .tint = type.colour.at(lived),
                    .alpha = type.alpha.at(lived)});
}
