#include "minigames/loader/boxes.h"
#include "minigames/loader/loader_car.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

/// Where the child puts a finger on the loader, and how far a pull of one unit of power goes.
constexpr Vec2 pull_from{400, 200};
constexpr double pixels_per_power = 4;
/// A throw of power 38 comes to rest at x 693 on a bed, and each unit more goes 14.5 further; a box that
/// lands on a pile comes down sooner, half the pile's height nearer.
constexpr double near_power = 38;
constexpr double near_landing = 693;
constexpr double landing_per_power = 14.5;
constexpr double sooner_on_a_pile = 0.5;

constexpr double box_width = 44;
constexpr double box_height = 36;
constexpr double settled = 1; ///< units a frame
constexpr Frames patience = seconds(4);
constexpr int most_rows = 6;

struct Bed {
    double from, to; ///< inside its ends
    double floor;
};
constexpr std::array beds{Bed{551, 843, 390}, Bed{594, 788, 390}, Bed{618, 762, 400}};

struct Memory {
    std::int64_t last_throw = -1000;
    /// The vehicle and the place of the last throw, and how many boxes had broken before it.
    int goal = -1;
    int aimed = -1;
    int broken_before = 0;
    /// Places (in units of 4 across the bed) whose throws broke since a box last stayed: a box that meets
    /// the near face of a pile bounces back onto the dock, and the same throw again only breaks another.
    std::set<int> failed;
};

struct Span {
    double left, right;
};

/// What lies in each row of the bed, counted up from its floor.
std::array<std::vector<Span>, most_rows> rows_on(const World& world, const Bed& bed) {
    std::array<std::vector<Span>, most_rows> rows;
    for (obj_loaderBox& box : world.all<obj_loaderBox>()) {
        const Rect drawn = box.box();
        if (drawn.right < bed.from || drawn.left > bed.to)
            continue;
        const int row = int(std::lround((bed.floor - drawn.bottom) / box_height));
        if (row >= 0 && row < most_rows)
            rows[std::size_t(row)].push_back({drawn.left, drawn.right});
    }
    return rows;
}

bool clear_of(const std::vector<Span>& row, double left, double right) {
    return std::ranges::none_of(row, [&](const Span& s) { return s.right > left && s.left < right; });
}

/// How much of [left, right] the row beneath covers.
double held_by(const std::vector<Span>& below, double left, double right) {
    double held = 0;
    for (const Span& s : below)
        held += std::max(0.0, std::min(right, s.right) - std::max(left, s.left));
    return held;
}

} // namespace

void play_loader(Child& child) {
    World& world = child.world();
    obj_loaderCar* loader = world.first<obj_loaderCar>();
    if (!loader || loader->aim || loader->lift != 0 || !loader->held_box() || !loader->check_all())
        return;
    Memory& memory = child.memory<Memory>();
    const std::int64_t now = child.game().frame_number();
    // A child watches a box land before throwing the next, but not for ever.
    bool moving = false;
    for (obj_loaderBox& box : world.all<obj_loaderBox>())
        moving = moving || box.physics().speed() > settled;
    if (moving && now - memory.last_throw < patience)
        return;

    const int goal = std::clamp(child.game().state().loaded_car_num, 0, 2);
    if (memory.goal != goal)
        memory.failed.clear();
    else if (memory.aimed >= 0 && loader->all_destroyed_boxes_counter > memory.broken_before)
        memory.failed.insert(memory.aimed);
    else
        memory.failed.clear();
    const Bed& bed = beds[goal];
    // The child fills the bed row by row, each row from the far end, laying each box beside the one before
    // it and on boxes below; a place whose throw broke is left for another.
    const auto rows = rows_on(world, bed);
    double aim_at = -1;
    int row_aimed = 0;
    for (int attempt = 0; attempt < 2 && aim_at < 0; ++attempt) {
        for (int row = 0; row < most_rows && aim_at < 0; ++row) {
            const auto& here = rows[std::size_t(row)];
            for (double middle = bed.to - box_width / 2 - 1; middle >= bed.from + box_width / 2;
                 middle -= 2) {
                const double left = middle - box_width / 2, right = middle + box_width / 2;
                if (!clear_of(here, left, right) || memory.failed.contains(int(middle / 4)))
                    continue;
                if (row > 0 && held_by(rows[std::size_t(row - 1)], left, right) < box_width * 0.6)
                    continue;
                aim_at = middle;
                row_aimed = row;
                break;
            }
        }
        // When every place has failed, the child tries them all again.
        if (aim_at < 0)
            memory.failed.clear();
    }
    if (aim_at < 0)
        aim_at = (bed.from + bed.to) / 2;
    const double landing = aim_at + sooner_on_a_pile * box_height * row_aimed;
    const double power =
        std::clamp(near_power + (landing - near_landing) / landing_per_power + child.random().real(-0.3, 0.3),
                   1.0, obj_loaderCar::max_power);
    const Vec2 start = pull_from + Vec2{child.random().real(-6, 6), child.random().real(-6, 6)};
    const Vec2 end = start + Vec2{0, power * pixels_per_power};
    child.drag({start, (start + end) / 2, end}, 6);
    memory.last_throw = now;
    memory.goal = goal;
    memory.aimed = int(aim_at / 4);
    memory.broken_before = loader->all_destroyed_boxes_counter;
}
