// The scenes that this installation has ever entered, kept in "discovered_rooms.map".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Game;

class DiscoveredScenes {
public:
    /// A file that holds no such record counts as empty.
    explicit DiscoveredScenes(Game& game);

    bool check_discover(std::string_view name) const;
    /// Stores, saves and reports it.
    void discover_room(std::string_view name);

private:
    Game& game;
    std::vector<std::string> rooms;
};
