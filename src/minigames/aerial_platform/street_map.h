// The aerial platform's street: where its scenery and its goals stand. The level editor writes it back.
#pragma once

#include "platform/assets.h"

#include <span>
#include <string>
#include <vector>

class Actor;
class World;

/// A kind of goal, as the street's text names it.
struct GoalType {
    std::string_view name;
    Actor& (*make)(World& world, Vec2 at, double depth);
};

struct DecorEntry {
    Sprite sprite;
    Vec2 cord;
    double dep = 0;
};

struct GoalEntry {
    const GoalType* obj = nullptr;
    Vec2 cord;
    double dep = 0;
};

struct StreetMap {
    std::vector<DecorEntry> decor;
    std::vector<GoalEntry> goal;
};

/// The street as it was built: 191 pieces of scenery and 37 goals, from x −22 to 17,841.
void scr_platformMap(StreetMap& into);

/// Reads a street's text. Entries go in at their own numbers; a line that it cannot read is skipped.
void read_street(std::string_view text, StreetMap& into);
/// The text of a street, in the form `read_street` reads.
std::string write_street(const StreetMap& street);

/// The pieces of scenery that a street may hold, in the editor's order.
std::span<const Sprite> decor_sprites();
/// The kinds of goal, in the editor's order.
std::span<const GoalType> goal_array();
