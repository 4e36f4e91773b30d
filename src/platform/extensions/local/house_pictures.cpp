/*
 * Draws the banner and the card from simple shapes and text. Each is laid out on a page of fixed
 * size, and a single factor, `unit`, scales all its measures to the real area, so the proportions
 * hold on any display.
 */
#include "platform/extensions/local/house_pictures.h"

#include "platform/graphics/painter.h"

namespace {

constexpr Colour night = rgb(0x1f2f52);
constexpr Colour ink = rgb(0x234b8c);
constexpr Colour faint_ink = rgb(0x6b7a99);
constexpr Colour paper = rgb(0xf4f9ff);
constexpr Colour amber = rgb(0xffb41f);
constexpr Colour red = rgb(0xe8403f);

/// The card is laid out for a display of this size, and scaled to fit the real one.
constexpr Vec2 card_page{960, 720};
constexpr Vec2 banner_page{320, 50};
constexpr double close_box_side = 140;

// The smaller of the two ratios, so that the whole page fits. The card's page of 960 by 720 on a
// display of 1920 by 1080 gives min(2, 1.5) = 1.5, with room left over at the sides.
double fit(Vec2 page, Vec2 room) {
    return std::min(room.x / page.x, room.y / page.y);
}

void write(Painter& painter, std::string_view text, Vec2 centre, double size, Colour colour) {
    painter.text(text, centre, {.size = size, .horizontal = Align::centre, .vertical = Align::centre},
                 {.tint = colour});
}

void draw_badge(Painter& painter, Vec2 centre, double side) {
    painter.rounded_rectangle(Rect::around(centre, uniform(side)), side / 4, {amber});
    write(painter, "Ad", centre + Vec2{0, side / 20}, side / 2, colours::white);
}

void draw_close_button(Painter& painter, Vec2 centre, double radius) {
    painter.circle(centre, radius, {colours::white});
    painter.circle(centre, radius * 0.88, {red});
    const double stroke = radius / 5;
    // Four arms from the centre make the cross, and a small circle at each tip rounds its end.
    for (const double angle : {45, 135, 225, 315}) {
        const Vec2 tip = centre + polar(radius * 0.45, angle);
        painter.line(centre, tip, stroke, {colours::white});
        painter.circle(tip, stroke / 2, {colours::white});
    }
}

} // namespace

void draw_house_banner(Painter& painter, const Rect& area) {
    // The paper fills the whole area, while the badge and the text keep to the fitted page. In an
    // area of 640 by 100 the unit is 2, so the badge is 68 wide and its centre lies 220 to the
    // left of the middle.
    const double unit = fit(banner_page, area.size());
    painter.rectangle(area, {paper});
    draw_badge(painter, area.centre() + Vec2{-110, 0} * unit, 34 * unit);
    write(painter, "Advertisement", area.centre() + Vec2{22, 2} * unit, 24 * unit, ink);
}

void draw_house_card(Painter& painter, Vec2 display) {
    const double unit = fit(card_page, display);
    // A negative drop lies above the centre, as y grows downwards.
    const auto below_centre = [&](double drop) { return display / 2 + Vec2{0, drop * unit}; };
    painter.rectangle(Rect::at({}, display), {night});
    painter.rounded_rectangle(Rect::around(display / 2, Vec2{700, 440} * unit), 40 * unit, {paper});
    draw_badge(painter, below_centre(-85), 140 * unit);
    write(painter, "Advertisement", below_centre(60), 56 * unit, ink);
    write(painter, "Close this card to play on.", below_centre(135), 28 * unit, faint_ink);
    draw_close_button(painter, house_card_close_box(display).centre(), 48 * unit);
}

// Drawing and input both use this box, so the button cannot drift away from where it is touched.
// On a display of 1920 by 1080 its side is 140 * 1.5 = 210, in the top right corner, and the
// button of radius 72 in its middle leaves a margin for the finger.
Rect house_card_close_box(Vec2 display) {
    const double side = close_box_side * fit(card_page, display);
    return Rect::at({display.x - side, 0}, uniform(side));
}
