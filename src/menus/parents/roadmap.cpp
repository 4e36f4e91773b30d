/*
 * Writes the dates and captions of the roadmap page as text labels. Two tables hold the content:
 * milestones gives each date its place, and lines hangs captions below a date by its index.
 * create_milestones goes through both, filling in each label's limits and colours before set_text
 * is called on it.
 */
#include "menus/parents/roadmap.h"

#include "frame/helpers.h"
#include "text/label.h"
#include "text/languages.h"

namespace {

constexpr double label_depth = -5;
constexpr double date_height = 24;
constexpr double wrapped_line_spacing = 15;
/// A rendered text is cut to its letters, and at a line's full height would touch the next.
constexpr double rendered_share = 0.8;
constexpr Colour orange = rgb(0xfd6d1a);
/// The writing is small on its boards: a ring one unit wide, of its own colour mostly faded into the
/// board's cream, sets it in a heavier weight and keeps its letters open.
constexpr int weight_ring = 1;
constexpr Colour board_cream = rgb(0xfffbea);
constexpr double ring_fade = 0.62;

struct Milestone {
    Vec2 at;
    std::string_view date;
};

constexpr Milestone milestones[] = {
    {{188, 144}, "02.2023"}, {{403, 100}, "02.2023"}, {{623, 100}, "02.2023"}, {{834, 144}, "04.2023"}};

enum class Fit { shrink, wrap };

// milestone is an index into the table above, and below_date is counted down from that date's
// place. The line at 39 under the date at (188, 144) therefore stands at (188, 183).
struct Line {
    int milestone;
    std::string_view key;
    double below_date;
    Colour colour;
    Fit fit;
    double width;
    double height;
    int size = 20;
};

constexpr Line lines[] = {
    {0, "build_playground", 39, orange, Fit::wrap, 140, 18},
    {0, "new_content", 130, orange, Fit::shrink, 140, 18},
    {0, "kids_playground", 146, caption_colour, Fit::shrink, 135, 19},
    {1, "new_cars", 30, orange, Fit::shrink, 140, 20},
    {2, "new_minigame", 30, orange, Fit::shrink, 140, 20},
    {3, "new_minigame", 30, orange, Fit::shrink, 140, 20},
    {3, "supermarket_custom", 61, caption_colour, Fit::wrap, 160, 18, 15},
    {3, "new_background", 90, orange, Fit::shrink, 140, 18},
};

// Takes its line by value, since the table is constant and the Russian text of one caption needs a
// wider and lower fit.
void add_line(Game& game, Line line) {
    if (line.key == "build_playground" && game.state().local == "ru") {
        line.width = 160;
        line.height = 16;
    }
    const Vec2 at = milestones[line.milestone].at + Vec2{0, line.below_date};
    obj_text_only& label = game.world().create<obj_text_only>(at, label_depth);
    label.string_name = line.key;
    label.color_text = line.colour;
    label.color_text_outline = mix(line.colour, board_cream, ring_fade);
    label.outline_width = weight_ring;
    // A language outside support_draw_text gets the reduced height: 18 becomes 14.4.
    label.need_height = line.height * (is_among(game.state().local, support_draw_text) ? 1 : rendered_share);
    // A wrapped line gets its width as need_width together with a line spacing; a shrunk one gets
    // it as control_width_need instead.
    if (line.fit == Fit::wrap) {
        label.need_width = line.width;
        label.separation = wrapped_line_spacing;
    } else {
        label.control_width_need = line.width;
    }
    // Comes last, once the key, limits and colours above are in place.
    label.set_text(line.size, notice_style);
}

} // namespace

void create_milestones(Game& game) {
    for (const Milestone& milestone : milestones) {
        obj_text_only& date = game.world().create<obj_text_only>(milestone.at, label_depth);
        date.self_set_text = milestone.date;
        date.need_height = date_height;
        // The ring is mixed from the label's own default colour, which is not changed for dates.
        date.color_text_outline = mix(date.color_text, board_cream, ring_fade);
        date.outline_width = weight_ring;
        date.set_text(20, notice_style);
    }
    for (const Line& line : lines)
        add_line(game, line);
}
