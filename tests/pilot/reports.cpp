/*
 * Turns the running game into values that can be sent as JSON: its entities, its log and its
 * resource counts. The reports only read the game and run no frame. The state hash condenses all
 * entities into one short text, so two runs can be compared by a single string.
 */
#include "pilot/reports.h"

#include "frame/touch/receiver.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/skeleton/skeleton.h"

#include <cxxabi.h>
#include <fmt/core.h>

namespace {

/// Walks the compiler's own record of base classes.
bool is_or_derives_from(const std::type_info& type, std::string_view name) {
    // A class without bases matches neither cast below, which ends the recursion with false.
    if (class_name(type) == name)
        return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return is_or_derives_from(*single->__base_type, name);
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        // The array is declared with one element but holds __base_count of them; the plus sign
        // turns it into a pointer, so that the span takes the real count.
        for (const auto& base : std::span(+several->__base_info, several->__base_count))
            if (is_or_derives_from(*base.__base_type, name))
                return true;
    }
    return false;
}

// x and y are in scene units, while screen and box are in display pixels, the box as two opposite
// corners. What an entity lacks, such as a shape or a skeleton, is reported as an empty value.
Value describe(const Pilot& pilot, const Entity& entity) {
    const Vec2 screen = pilot.on_display(entity.position);
    const Vec2 first = pilot.on_display(entity.box().corner());
    const Vec2 last = pilot.on_display(entity.box().corner() + entity.box().size());
    // Null for an entity that is not an mtObj, which makes touchable false below.
    const auto* receiver = dynamic_cast<const mtObj*>(&entity);
    return Value::Map{
        {"id", double(entity.id())},
        {"type", type_name(entity)},
        {"x", entity.position.x},
        {"y", entity.position.y},
        {"screen", Value::List{screen.x, screen.y}},
        {"box", entity.has_shape() ? Value(Value::List{first.x, first.y, last.x, last.y}) : Value()},
        {"depth", entity.depth},
        {"visible", entity.visible},
        {"alpha", entity.alpha},
        {"sprite", entity.has_shape() ? Value(entity.sprite().name) : Value()},
        {"animation", entity.has_skeleton() ? Value(entity.skeleton().animation()) : Value()},
        {"touchable", receiver && receiver->mt_enable && entity.has_shape()},
    };
}

int count_particle_systems(const World& world) {
    int count = 0;
    for (const Entity& entity : world.all<Entity>())
        for (const Component* member : entity.members())
            count += dynamic_cast<const ParticleSystem*>(member) != nullptr;
    return count;
}

} // namespace

Value report_entities(const Pilot& pilot, std::string_view type) {
    Value::List entities;
    for (const Entity& entity : pilot.world().all<Entity>())
        if (type.empty() || is_or_derives_from(typeid(entity), type))
            entities.push_back(describe(pilot, entity));
    return entities;
}

Value report_log(const Pilot& pilot) {
    // Indexed by the number of the log kind, so the order here must match the order of Log::Kind,
    // and a new kind needs a name here too.
    constexpr std::string_view kinds[] = {"scene", "sound", "voice", "analytics", "page", "missing", "debug"};
    Value::List entries;
    for (const LogEntry& entry : pilot.log) {
        entries.push_back(Value::Map{
            {"frame", double(entry.frame)}, {"kind", kinds[int(entry.kind)]}, {"name", entry.name}});
        if (entry.kind == Log::Kind::analytics)
            entries.back().set("value", entry.value);
    }
    return entries;
}

Value report_stats(const Pilot& pilot) {
    const Game& game = pilot.game();
    return Value::Map{
        {"entities", game.world().count<Entity>()},
        {"sprites", game.sprites().owned_count()},
        {"bodies", game.world().physics().body_count()},
        {"particle_systems", count_particle_systems(game.world())},
        {"sounds", game.audio().playing_count()},
        {"texture_bytes", double(game.graphics().texture_bytes())},
        {"draw_calls", game.graphics().draw_calls()},
        {"hash", state_hash(game)},
    };
}

// The order in which the world lists its entities is part of the hash, so the same entities in
// another order normally give another result.
std::string state_hash(const Runtime& runtime) {
    std::string state;
    for (const Entity& entity : runtime.world().all<Entity>())
        state += fmt::format("{} {} {} {}\n", typeid(entity).name(), entity.position.x, entity.position.y,
                             entity.angle);
    // Padded with zeros to sixteen hexadecimal digits: 255 would become 00000000000000ff.
    return fmt::format("{:016x}", hash_name(state));
}
