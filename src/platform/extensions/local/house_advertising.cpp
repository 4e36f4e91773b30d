/*
 * Plays the part of an advertising service with two pictures, a banner and a card. Loading sends a
 * delayed answer that sets a flag on its arrival, and the flags decide what is drawn and which
 * touches are taken from the game. While the card is up it hides the banner and takes all new
 * touches.
 */
#include "platform/extensions/local/house_advertising.h"

#include "platform/extensions/local/house_pictures.h"
#include "platform/extensions/local/outbox.h"
#include "platform/extensions/settings.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

#include <utility>

Vec2 HouseAdvertising::banner_size() const {
    return settings.advertising.banner.value_or(Vec2{});
}

void HouseAdvertising::request_banner() {
    load("banner", settings.advertising.banner.has_value(), has_banner);
}

// The "ad_info" answer goes out only when this call turns a hidden banner into a visible one. A
// repeated call sends nothing more.
void HouseAdvertising::set_banner_visible(bool visible) {
    const bool was_visible = banner_visible();
    banner_wanted = visible;
    if (banner_visible() && !was_visible)
        outbox.send({{"id", answer_id}, {"type", "ad_info"}, {"ad_format", "banner"}});
}

void HouseAdvertising::load_interstitial() {
    load("inter", settings.advertising.interstitial, has_interstitial);
}

void HouseAdvertising::show_interstitial(std::string_view /*placement*/) {
    // Showing uses up the loaded interstitial, so the next one needs a new load. Without one,
    // "close" is sent at once, so that a game waiting for it can go on. If a card is already up,
    // its own closing will send that answer.
    if (std::exchange(has_interstitial, false))
        card_is_up = true;
    else if (!card_is_up)
        tell("inter", "close");
}

void HouseAdvertising::take_input() {
    Input& input = runtime.input();
    if (card_is_up) {
        const Rect close_box = house_card_close_box(runtime.device().display);
        bool closed = input.seize_key_down(Key::back);
        // Each new touch outside the close box counts as a click, even in the frame that closes
        // the card. "close" is sent after them.
        for (const Vec2 pixel : input.seize_new_touches()) {
            if (close_box.contains(pixel))
                closed = true;
            else
                tell("inter", "click");
        }
        card_is_up = !closed;
        if (closed)
            tell("inter", "close");
    } else if (banner_on_display() && !input.seize_new_touches(banner_area()).empty()) {
        tell("banner", "click");
    }
}

void HouseAdvertising::draw(Painter& painter) const {
    if (card_is_up)
        draw_house_card(painter, runtime.device().display);
    else if (banner_on_display())
        draw_house_banner(painter, banner_area());
}

void HouseAdvertising::load(std::string_view type, bool offered, bool& loaded) {
    // Success is settled when the load is asked for, but the flag changes only when the answer
    // arrives. A load that fails also clears a flag set by an earlier one. The callback keeps a
    // reference to a member, so this object must not go away before the letter is delivered or
    // dropped.
    const bool succeeds = started && settings.online && offered;
    outbox.send({{"id", answer_id}, {"type", type}, {"action", "load"}, {"sta", int(succeeds)}},
                settings.advertising.load_time, [&loaded, succeeds] { loaded = succeeds; });
}

void HouseAdvertising::tell(std::string_view type, std::string_view action) {
    outbox.send({{"id", answer_id}, {"type", type}, {"action", action}});
}

Rect HouseAdvertising::banner_area() const {
    return place.within(Rect::at({}, runtime.device().display), banner_size());
}
