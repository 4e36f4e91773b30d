// The one-level part-layout table as a source text, the form in which the part-layout editor writes it
// back and the game reads it again (docs/vehicles.md).
#pragma once

#include "vehicles/part_layout.h"

#include <optional>
#include <string>

class Sprites;

using LayoutTable = ByVehicle<PartLayout>;

/// Where the editor keeps the table, inside the game's data folder.
inline constexpr std::string_view layout_table_folder = "scripts/scr_returnStruct";
inline constexpr std::string_view layout_table_file = "scripts/scr_returnStruct/scr_returnStruct.txt";

/// Each record's `name`: the vehicle's word in the table.
inline constexpr ByVehicle<std::string_view> record_names{{"mulcher", "destroyer", "truck", "airPlatform",
                                                           "loader", "tractor", "roller", "mixer", "planter",
                                                           "crane"}};

/// The ten records in vehicle order. Each part gives a part row; the tool rows come as they were loaded,
/// with the points of their sprite's part, then a weld row and a screw row for each part that had none.
std::string layout_table_text(const LayoutTable& table);

/// Nothing unless the text holds each of the ten records once, in that form, with sprites that the
/// package has. A part takes the points of the last tool row of its sprite; silhouettes stay empty.
std::optional<LayoutTable> read_layout_table(std::string_view text, const Sprites& sprites);
