#include "frame/analytics/discovered_scenes.h"

#include "frame/analytics/events.h"
#include "frame/helpers.h"
#include "frame/run/struct_file.h"

namespace {

constexpr std::string_view file_name = "discovered_rooms.map";

} // namespace

// The record names its own file too, but what a file says must not decide where the game writes.
DiscoveredScenes::DiscoveredScenes(Game& game) : game(game) {
    const Value record = load_struct(game, file_name).value_or(Value());
    for (const auto& [name, discovered] : record["rooms"].map())
        if (discovered.flag())
            rooms.push_back(name);
}

bool DiscoveredScenes::check_discover(std::string_view name) const {
    return is_among(name, rooms);
}

void DiscoveredScenes::discover_room(std::string_view name) {
    rooms.emplace_back(name);
    Value marks;
    for (const std::string& room : rooms)
        marks.set(room, 1);
    save_struct(game, Value::Map{{"rooms", marks}, {"file_name", file_name}}, file_name);
    send_event(game, "discovered", {name}); // `send_anal`
}
