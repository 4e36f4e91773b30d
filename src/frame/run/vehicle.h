// The ten vehicles, and tables with a row for each.
#pragma once

#include "platform/assets.h"

/// The values are the vehicle indices of the progress store. The last three have no stages.
enum class Vehicle {
    mulcher,
    destroyer,
    truck,
    air_platform,
    loader,
    tractor,
    roller,
    mixer,
    planter,
    crane
};

inline constexpr int vehicle_count = 10;
inline constexpr int playable_vehicle_count = 7;

constexpr int index_of(Vehicle vehicle) {
    return static_cast<int>(vehicle);
}

/// An index out of range gives the nearest vehicle.
constexpr Vehicle vehicle_at(int index) {
    return static_cast<Vehicle>(std::clamp(index, 0, vehicle_count - 1));
}

/// Rows in the order of `Vehicle`; those left out at the end are empty.
template <class T>
struct ByVehicle {
    T rows[vehicle_count]{};

    constexpr T& operator[](Vehicle vehicle) { return rows[index_of(vehicle)]; }
    constexpr const T& operator[](Vehicle vehicle) const { return rows[index_of(vehicle)]; }
};

/// The vehicles' names in analytics paths.
inline constexpr ByVehicle<std::string_view> event{{"Mulcher", "destroyer", "Truck", "Airplatform", "Loader",
                                                    "Tractor", "Roller", "Mixer", "Planter", "Crane"}};

inline constexpr ByVehicle<Sprite> carArrayAnim{{
    Sprite("spr_mulcherAnim"),
    Sprite("spr_destroyerAnim"),
    Sprite("spr_truckAnim"),
    Sprite("spr_airPlatformAnim"),
    Sprite("spr_loaderAnim"),
    Sprite("spr_tracktorAnim"),
    Sprite("spr_rollerAnim"),
    Sprite("spr_mixerAnim"),
    Sprite("spr_planterAnim"),
    Sprite("spr_craneAnim"),
}};

/// The menu order: the vehicles' stories with the three quests between them.
inline constexpr std::array<std::string_view, 10> event_quests{
    "Mulcher",     "destroyer", "Windows", "Truck",   "Wallpapers",
    "Airplatform", "Electric",  "Loader",  "Tractor", "Roller"};
