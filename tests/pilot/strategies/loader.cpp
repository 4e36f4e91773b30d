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
/// A throw of power 27.9 lands at x 572 on a bed 390 high, and each unit more goes 13.9 further; a box
/// that lands on a pile comes down sooner, about half the pile's height nearer.
constexpr double near_power = 27.9;
constexpr double near_landing = 572;
constexpr double landing_per_power = 13.9;
constexpr double bed_height = 395;
constexpr double sooner_on_a_pile = 0.5;

constexpr double box_width = 44;
constexpr double box_height = 36;
constexpr double settled = 1; ///< units a frame
constexpr Frames patience = seconds(4);

struct Bed {
    double from, to;
};
constexpr std::array beds{Bed{560, 840}, Bed{598, 788}, Bed{632, 760}};

struct Memory {
    std::int64_t last_throw = -1000;
    /// The vehicle and the column of the last throw, and how many boxes had broken before it.
    int goal = -1;
    int aimed = -1;
    int broken_before = 0;
    /// Columns whose throws broke since a box last stayed: a box that meets the near face of a pile
    /// bounces back onto the dock, and the same throw again only breaks another.
    std::set<int> failed;
};

/// The top of what lies in a column of the bed.
double top_of_column(const World& world, double left, double right) {
    double top = bed_height;
    for (obj_loaderBox& box : world.all<obj_loaderBox>())
        if (box.position.x >= left && box.position.x < right)
            top = std::min(top, box.box().top);
    return top;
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
    // The columns of the bed, nearest first. A box comes down from the left, so the child fills the
    // lowest column that no nearer pile stands over, and of those the farthest.
    std::vector<std::pair<double, double>> columns; // middle, top
    for (double left = bed.from; left + box_width <= bed.to + 1; left += box_width / 2)
        columns.push_back({left + box_width / 2, top_of_column(world, left, left + box_width)});
    // When every column has failed, the child tries them all again.
    if (memory.failed.size() >= columns.size())
        memory.failed.clear();
    int best = -1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (memory.failed.contains(int(c)))
            continue;
        const double top = columns[c].second;
        bool open = true;
        for (std::size_t n = 0; n < c; ++n)
            open = open && columns[n].second >= top - box_height / 2;
        if (open && (best < 0 || top >= columns[std::size_t(best)].second - 1))
            best = int(c);
    }
    // Past a near pile that failed, the lowest open column is the top of that pile, or beyond it.
    if (best < 0)
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!memory.failed.contains(int(c)) &&
                (best < 0 || columns[c].second < columns[std::size_t(best)].second))
                best = int(c);
    const double best_x = columns[std::size_t(best)].first;
    const double best_top = columns[std::size_t(best)].second;
    const double aim_x = best_x + sooner_on_a_pile * (bed_height - best_top);
    const double power =
        std::clamp(near_power + (aim_x - near_landing) / landing_per_power + child.random().real(-0.4, 0.4),
                   1.0, obj_loaderCar::max_power);
    const Vec2 start = pull_from + Vec2{child.random().real(-6, 6), child.random().real(-6, 6)};
    const Vec2 end = start + Vec2{0, power * pixels_per_power};
    child.drag({start, (start + end) / 2, end}, 6);
    memory.last_throw = now;
    memory.goal = goal;
    memory.aimed = best;
    memory.broken_before = loader->all_destroyed_boxes_counter;
}
