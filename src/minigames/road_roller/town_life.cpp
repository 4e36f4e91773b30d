#include "minigames/road_roller/town_life.h"

#include "assets/minigames/road_roller.h"
#include "minigames/road_roller/town_tables.h"
#include "platform/graphics/painter.h"
#include "platform/math/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int shortest_stretch = 4; ///< cells in view
constexpr std::size_t most_cars = 3;
constexpr double lane = 9;      ///< from the street's middle line to a car's
constexpr double pavement = 27; ///< from the street's middle line to a walker's, on the pavement
constexpr double walk_speed = 0.45;
constexpr double stride_step = 0.14;
constexpr double walker_clear = 30; ///< from a parked car's centre
constexpr std::size_t most_walkers = 6;
constexpr int shortest_walk = 3; ///< cells
constexpr double walker_scale = 1.35;
constexpr double end_gap = 10; ///< where a car stops short of its stretch's end cell centre
constexpr double top_speed = 1.8;
constexpr double speed_change = 0.035;
constexpr int turn_frames = 50;
/// A braking car creeps on at this speed until it is this near its stop, then waits there a while.
constexpr double creeping = 0.15, stopped_within = 0.01;
constexpr int car_waits_least = 50, car_waits_most = 150;
/// A walker turns round at each end of the pavement after a while, and keeps this much farther from a
/// parked car than its own clearance.
constexpr int walker_waits_least = 40, walker_waits_most = 120;
constexpr double walker_clear_of_car = 24;
/// Standing, a walker breathes this deep at this pace a frame.
constexpr double breath_depth = 0.04, breath_pace = 0.1;
/// Each level's traffic and birds go their own way, the same each time it is played.
constexpr std::uint64_t traffic_seed_step = 7919, traffic_seed = 17, birds_seed_step = 104729, birds_seed = 3;

constexpr double flock_speed = 2.6;
constexpr Vec2 shadow_offset{26, 34};
constexpr Colour shadow_tint = rgb(0x2f3650);
constexpr double beyond_view = 80;
/// A flock of two to four crosses the view between these shares of its height, a little up or down, each
/// bird a little faster or slower; the leader flies ahead and the rest in ranks behind it, this far apart.
constexpr double flock_least_height = 0.2, flock_most_height = 0.8;
constexpr double flock_climb = 0.5;
constexpr double pace_spread = 0.03;
constexpr int flock_least = 2, flock_most = 4;
constexpr double rank_gap = 34, rank_spread = 0.8; ///< of the gap, to either side
/// The next flock comes after this many frames.
constexpr int flock_least_wait = 360, flock_most_wait = 620;
/// Each frame, the wings beat and the flight sways this far round, the sway this far up and down; the bird
/// glides while its slow round is this high, and beats its wings through three frames between these.
constexpr double beat_step = 0.2, sway_step = 0.03, sway_height = 0.35;
constexpr double glide_pace = 0.09, glides_above = 0.35, wings_up = 0.4;

Vec2 unit(Vec2 vector) {
    const double reach = length(vector);
    return reach > 0 ? vector / reach : Vec2{};
}

} // namespace

RollerTownTraffic::Plan RollerTownTraffic::plan(const RoadMap& streets, const RollerLevel& level,
                                                const Rect& seen) {
    // A street cell is free when neither the route nor a road block is on it, and the route is not beside it.
    std::array<std::array<bool, town_columns>, town_rows> taken{};
    const auto take = [&](int column, int row) {
        if (column >= 0 && column < town_columns && row >= 0 && row < town_rows)
            taken[row][column] = true;
    };
    for (const Cell cell : route_tiles(level.path_move))
        for (int across = -1; across <= 1; ++across)
            for (int down = -1; down <= 1; ++down)
                take(cell.column - 1 + across, cell.row - 1 + down);
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns; ++column)
            if (level.lvl_map[row][column] == road_block)
                take(column, row);
    const auto free = [&](int column, int row) { return streets[row][column] > 0 && !taken[row][column]; };

    // Every straight run of free street, scored by how much of it the camera shows.
    struct Run {
        Cell first;
        Cell last;
        int shown = 0;
    };
    std::vector<Run> runs;
    const auto note = [&](Cell first, Cell last) {
        int shown = 0;
        const int cells = std::abs(last.column - first.column) + std::abs(last.row - first.row) + 1;
        const Cell step{last.column > first.column ? 1 : 0, last.row > first.row ? 1 : 0};
        for (int i = 0; i < cells; ++i)
            if (seen.contains(town_corner +
                              cell_centre({first.column + step.column * i, first.row + step.row * i})))
                ++shown;
        if (shown >= shortest_stretch)
            runs.push_back({first, last, shown});
    };
    for (int row = 0; row < town_rows; ++row)
        for (int column = 0; column < town_columns;) {
            if (!free(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < town_columns && free(column, row))
                ++column;
            note({start + 1, row + 1}, {column, row + 1});
        }
    for (int column = 0; column < town_columns; ++column)
        for (int row = 0; row < town_rows;) {
            if (!free(column, row)) {
                ++row;
                continue;
            }
            const int start = row;
            while (row < town_rows && free(column, row))
                ++row;
            note({column + 1, start + 1}, {column + 1, row});
        }
    std::ranges::stable_sort(runs, std::ranges::greater{}, &Run::shown);

    Plan plan;
    for (const Run& run : runs) {
        const Stretch stretch{town_corner + cell_centre(run.first), town_corner + cell_centre(run.last)};
        plan.walked.push_back(stretch);
        if (plan.driven.size() == most_cars)
            continue;
        // Two cars on crossing stretches would drive through each other at the junction.
        const bool crosses = std::ranges::any_of(plan.driven, [&](const Stretch& other) {
            return Rect::between(other.from, other.to).overlaps(Rect::between(stretch.from, stretch.to));
        });
        if (!crosses)
            plan.driven.push_back(stretch);
    }
    return plan;
}

RollerTownTraffic::RollerTownTraffic(const Birth& birth, const RoadMap& streets, const RollerLevel& level,
                                     int level_index, std::span<const Vec2> parked)
    : Actor(birth), own(std::uint64_t(level_index) * traffic_seed_step + traffic_seed) {
    const Plan streets_used = plan(streets, level, view());
    for (const Stretch& stretch : streets_used.driven) {
        free_stretches.push_back(stretch);
        const double span = distance(stretch.from, stretch.to) - 2 * end_gap;
        Car car{.stretch = free_stretches.size() - 1,
                .along = end_gap + own.real(span),
                .forward = own.whole(1) == 1,
                .frame = own.whole(3)};
        place(car);
        driving.push_back(car);
    }
    for (const Stretch& stretch : streets_used.walked)
        add_walkers(stretch, streets, level_index, parked);
}

void RollerTownTraffic::add_walkers(const Stretch& stretch, const RoadMap& streets, int level_index,
                                    std::span<const Vec2> parked) {
    const auto houses = scr_decor_roller_levels(level_index);
    const Vec2 way = unit(stretch.to - stretch.from);
    const Vec2 right{-way.y, way.x};
    const int cells = int(std::lround(distance(stretch.from, stretch.to) / tile_call_size)) + 1;
    for (const double side : {1.0, -1.0}) {
        if (strolling.size() == most_walkers)
            return;
        // A cell's pavement is clear when no house stands beside it, no more road runs on beside it (where
        // the walker would stroll down the middle of a wide street) and no car is parked at its kerb; a
        // walker strolls the longest clear part.
        const auto clear = [&](int cell) {
            const Vec2 middle = stretch.from + way * (tile_call_size * cell);
            const Vec2 beside = middle + right * (side * tile_call_size) - town_corner;
            const int column = int(std::floor(beside.x / tile_call_size));
            const int row = int(std::floor(beside.y / tile_call_size));
            const Vec2 walk = middle + right * (side * pavement);
            return safe_get_value(streets, column, row) <= 0 &&
                   std::ranges::none_of(
                       houses, [&](const HouseTile& h) { return h.column == column && h.row == row; }) &&
                   std::ranges::none_of(parked, [&](Vec2 car) {
                       return distance(car, walk) < walker_clear + walker_clear_of_car;
                   });
        };
        int best_first = 0, best_cells = 0;
        for (int first = 0; first < cells;) {
            int last = first;
            while (last < cells && clear(last))
                ++last;
            if (last - first > best_cells) {
                best_first = first;
                best_cells = last - first;
            }
            first = last + 1;
        }
        if (best_cells < shortest_walk)
            continue;
        const Stretch path{stretch.from + way * (tile_call_size * best_first),
                           stretch.from + way * (tile_call_size * (best_first + best_cells - 1))};
        Walker walker{.path = path,
                      .along = own.real(distance(path.from, path.to)),
                      .forward = own.whole(1) == 1,
                      .side = side,
                      .shirt = own.whole(2),
                      .stride = own.real(6.28)};
        place(walker);
        strolling.push_back(walker);
    }
}

void RollerTownTraffic::place(Walker& walker) const {
    const Stretch& stretch = walker.path;
    const Vec2 way = unit(stretch.to - stretch.from);
    const Vec2 right{-way.y, way.x};
    walker.position = stretch.from + way * walker.along + right * (walker.side * pavement);
    walker.heading = direction({}, way) + (walker.forward ? 0 : 180);
}

void RollerTownTraffic::place(Car& car) const {
    const Stretch& stretch = free_stretches[car.stretch];
    const Vec2 way = unit(stretch.to - stretch.from);
    const Vec2 right{-way.y, way.x};
    const double ahead = car.forward ? 0 : 180;
    double side = car.forward ? lane : -lane;
    double heading = direction({}, way) + ahead;
    double along = car.along;
    if (car.turning >= 0) {
        // A U-turn to the left, from one lane into the other, swinging a little forward as it goes.
        const double share = eased(Ease::smooth, car.turning);
        side *= std::cos(std::numbers::pi * share);
        heading += 180 * share;
        along += (car.forward ? 1 : -1) * lane * std::sin(std::numbers::pi * share);
    }
    car.position = stretch.from + way * along + right * side;
    car.heading = heading;
}

void RollerTownTraffic::on_step() {
    for (Car& car : driving) {
        const Stretch& stretch = free_stretches[car.stretch];
        const double end = distance(stretch.from, stretch.to) - end_gap;
        if (car.turning >= 0) {
            car.turning += 1.0 / turn_frames;
            if (car.turning >= 1) {
                car.turning = -1;
                car.forward = !car.forward;
            }
        } else if (car.waiting > 0) {
            --car.waiting;
            if (car.waiting == 0)
                car.turning = 0;
        } else {
            const double left = car.forward ? end - car.along : car.along - end_gap;
            // Brakes so as to stop just at the end, and speeds up gently again after the turn.
            const double stopping = car.speed * car.speed / (2 * speed_change);
            car.speed = left <= stopping + car.speed ? std::max(car.speed - speed_change, creeping)
                                                     : std::min(car.speed + speed_change, top_speed);
            const double moved = std::min(car.speed, left);
            car.along += car.forward ? moved : -moved;
            if (left - moved <= stopped_within) {
                car.speed = 0;
                car.waiting = own.whole(car_waits_least, car_waits_most);
            }
        }
        place(car);
    }
    for (Walker& walker : strolling) {
        const double end = distance(walker.path.from, walker.path.to);
        if (walker.waiting > 0) {
            if (--walker.waiting == 0)
                walker.forward = !walker.forward;
        } else {
            walker.stride += stride_step;
            walker.along += walker.forward ? walk_speed : -walk_speed;
            if (walker.along >= end || walker.along <= 0) {
                walker.along = std::clamp(walker.along, 0.0, end);
                walker.waiting = own.whole(walker_waits_least, walker_waits_most);
            }
        }
        place(walker);
    }
}

void RollerTownTraffic::on_draw(Painter& painter) {
    for (const Walker& walker : strolling) {
        // Two strides a step; standing, the feet are together and the walker breathes.
        const bool moving = walker.waiting == 0;
        const double stride = moving && std::sin(walker.stride) > 0 ? 1 : 0;
        const double breath =
            moving ? 1 : 1 + breath_depth * std::sin(double(runtime().frame_number()) * breath_pace);
        painter.sprite(spr_road_roller_walker, walker.position,
                       {.frame = double(walker.shirt * 2) + stride,
                        .scale = Vec2{breath, breath} * walker_scale,
                        .angle = walker.heading});
    }
    for (const Car& car : driving)
        painter.sprite(spr_road_roller_parked_car, car.position,
                       {.frame = double(car.frame), .angle = car.heading});
}

RollerTownBirds::RollerTownBirds(const Birth& birth, int level_index)
    : Actor(birth), next_flock(1), own(std::uint64_t(level_index) * birds_seed_step + birds_seed) {}

void RollerTownBirds::send_flock() {
    const Rect seen = view();
    const bool from_left = own.whole(1) == 1;
    const double height = seen.top + seen.height() * own.real(flock_least_height, flock_most_height);
    const Vec2 start{from_left ? seen.left - beyond_view / 2 : seen.right + beyond_view / 2, height};
    const Vec2 velocity = Vec2{from_left ? flock_speed : -flock_speed, own.real(-flock_climb, flock_climb)};
    const Vec2 back = unit(velocity) * -rank_gap;
    const Vec2 aside{-back.y * rank_spread, back.x * rank_spread};
    const int count = own.whole(flock_least, flock_most);
    for (int i = 0; i < count; ++i) {
        const int pair = (i + 1) / 2; // the leader, then two a rank behind it
        const double rank = pair;
        const double wing = i % 2 == 1 ? 1 : -1;
        flying.push_back({.position = start + back * rank + aside * (rank * wing),
                          .velocity = velocity * own.real(1 - pace_spread, 1 + pace_spread),
                          .beat = own.real(6.28),
                          .sway = own.real(6.28)});
    }
}

void RollerTownBirds::on_step() {
    if (--next_flock <= 0) {
        send_flock();
        next_flock = own.whole(flock_least_wait, flock_most_wait);
    }
    const Rect seen = view();
    for (Bird& bird : flying) {
        bird.beat += beat_step;
        bird.sway += sway_step;
        bird.position += bird.velocity + Vec2{0, sway_height * std::sin(bird.sway)};
    }
    std::erase_if(flying, [&](const Bird& bird) {
        return bird.position.x < seen.left - beyond_view || bird.position.x > seen.right + beyond_view ||
               bird.position.y < seen.top - beyond_view || bird.position.y > seen.bottom + beyond_view;
    });
}

void RollerTownBirds::on_draw(Painter& painter) {
    for (const Bird& bird : flying) {
        // A few beats, then a glide on spread wings.
        const bool gliding = std::sin(bird.beat * glide_pace) > glides_above;
        const double wave = std::sin(bird.beat);
        const double frame = gliding ? 0 : wave > wings_up ? 0 : wave < -wings_up ? 2 : 1;
        const double heading = direction({}, bird.velocity);
        painter.sprite(spr_road_roller_bird, bird.position + shadow_offset,
                       {.frame = frame,
                        .scale = {0.85, 0.85},
                        .angle = heading,
                        .tint = shadow_tint,
                        .alpha = 0.16,
                        .paint = Paint::flat});
        painter.sprite(spr_road_roller_bird, bird.position, {.frame = frame, .angle = heading});
    }
}
