/*
 * Builds a vehicle's layout from the JSON table in the package. Each entry point picks one record
 * of the table, which checked only reports on when it is damaged, and read_layout turns it into
 * parts, tool rows and drops. Only scr_returnStruct looks first for a table kept by the editor;
 * the other two stay with the packaged one.
 */
#include "vehicles/part_layout.h"

#include "assets/vehicles.h"
#include "frame/game.h"
#include "platform/graphics/sprites.h"
#include "platform/log.h"
#include "platform/storage/package.h"
#include "platform/storage/storage.h"
#include "vehicles/layout_table.h"

namespace {

// Stands in the order of Vehicle, by which it is indexed, like record_names.
constexpr ByVehicle<std::string_view> tables{{mulcher_table, destroyer_table, truck_table,
                                              aerial_platform_table, loader_table, tractor_table,
                                              roller_table, mixer_table, planter_table, crane_table}};

Value table_of(const Game& game, Vehicle vehicle) {
    return game.package().read_json(tables[vehicle]).value_or(Value());
}

const Value& level_record(const Value& table, Difficulty level) {
    return table["levels"][std::size_t(level)];
}

/// A damaged table gives a vehicle of no parts, which the stages pass over.
const Value& checked(const Game& game, Vehicle vehicle, const Value& record) {
    if (!record.is_map() || !record["partall"].is_list())
        game.log().debug(std::string(tables[vehicle]) + " has no parts for this vehicle");
    return record;
}

std::vector<Vec2> read_points(const Value& list) {
    std::vector<Vec2> points;
    for (const Value& point : list.list())
        points.push_back({point[0].number(), point[1].number()});
    return points;
}

std::vector<Vec2> tool_points(const Sprites& sprites, const Value& record, std::string_view tool,
                              Sprite part) {
    // Points in the record win over the sprite's own markers. Markers are turned round on both
    // axes, (-12, 5) to (12, -5), as the mount is in read_row.
    if (record[tool].contains(part.name))
        return read_points(record[tool][part.name]);
    std::vector<Vec2> points = sprites.markers(part, tool);
    for (Vec2& point : points)
        point = -point;
    return points;
}

PartRow read_row(const Sprites& sprites, const Value& record, const Value& row, int group) {
    const Sprite sprite = sprites.named(row["sprite"].text());
    const std::vector<Vec2> mount = sprites.markers(sprite, "mount");
    // Each axis falls back by itself: with the mount at (-40, 30), a row that gives only x = 10
    // lands at (10, -30).
    const Vec2 drawn_at = mount.empty() ? Vec2{} : -mount.front();
    return {.sprite = sprite,
            .offset = {row["x"].number(drawn_at.x), row["y"].number(drawn_at.y)},
            .depth = row["depth"].number(),
            .group = group,
            .weld = tool_points(sprites, record, "weld", sprite),
            .screw = tool_points(sprites, record, "screw", sprite)};
}

std::vector<ToolRow> tool_rows(const Value& record, std::string_view tool) {
    std::vector<ToolRow> rows;
    // Only rows written in the record are kept here; points taken from markers go to the parts
    // alone.
    if (record[tool].is_map())
        for (const auto& [sprite, points] : record[tool].map())
            rows.push_back({sprite, read_points(points)});
    return rows;
}

PartLayout read_layout(const Sprites& sprites, const Value& record) {
    PartLayout layout;
    layout.weld_rows = tool_rows(record, "weld");
    layout.screw_rows = tool_rows(record, "screw");
    layout.silhouette = sprites.named(record["name"].text());
    layout.drops = read_points(record["drops"]);
    layout.xShift = record["xShift"].number();
    int group = 0;
    // The group is the place of the inner list, and an empty one still uses up its number: [[a,
    // b], [], [c]] gives 0, 0 and 2.
    for (const Value& rows : record["partall"].list()) {
        for (const Value& row : rows.list())
            layout.partall.push_back(read_row(sprites, record, row, group));
        ++group;
    }
    return layout;
}

const Value& single_record(const Value& table) {
    return table.contains("single") ? table["single"] : level_record(table, Difficulty::hard);
}

/// The editor's record of the vehicle, while a table that it wrote is kept. Only a desktop has the editor.
std::optional<PartLayout> edited_layout(const Game& game, Vehicle vehicle) {
    if (!game.device().is_desktop())
        return std::nullopt;
    const auto text = game.storage().read(layout_table_file);
    if (!text)
        return std::nullopt;
    auto table = read_layout_table(*text, game.sprites());
    // One bad record rules out the kept table for every vehicle, not just for this one.
    if (!table) {
        game.log().debug(std::string(layout_table_file) + " cannot be read; the packaged layouts stand");
        return std::nullopt;
    }
    PartLayout& layout = (*table)[vehicle];
    // The text form holds no silhouette, so it comes from the packaged record.
    layout.silhouette = game.sprites().named(single_record(table_of(game, vehicle))["name"].text());
    return std::move(layout);
}

} // namespace

PartLayout scr_returnDifStruct(const Game& game, Vehicle vehicle, Difficulty level) {
    // The unnamed table lives until read_layout has returned, so the record may refer into it.
    return read_layout(game.sprites(), checked(game, vehicle, level_record(table_of(game, vehicle), level)));
}

PartLayout scr_returnStruct(const Game& game, Vehicle vehicle) {
    if (auto edited = edited_layout(game, vehicle))
        return std::move(*edited);
    return read_layout(game.sprites(), checked(game, vehicle, single_record(table_of(game, vehicle))));
}

PartLayout repair_layout(const Game& game, Difficulty level) {
    const Value table = table_of(game, Vehicle::destroyer);
    // Only the low level has a record of its own here; every other level takes the hard one.
    return read_layout(
        game.sprites(),
        checked(game, Vehicle::destroyer,
                level == Difficulty::low ? table["repair"] : level_record(table, Difficulty::hard)));
}
