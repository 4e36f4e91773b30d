/*
 * Holds one constant row for each playable vehicle, converted to scene units by measured and
 * looked up by customer_of. The rows stand in the order of index_of, so a new vehicle needs its
 * row at the matching place.
 */
#include "stages/gas_station/customers.h"

#include "assets/stages/gas_station.h"

namespace {

constexpr Tank built_in{spr_destroyer_bac_1, {84, 72}, false, 50};
constexpr Tank barrel{spr_truckFTanck2, {110, 67}, true, 200};
constexpr Tank long_barrel{spr_airPlFuel2, {133, 55}, true, 200};

/// Turns a row as the measuring aid reads it into scene units.
constexpr Customer measured(Customer row) {
    // The first row's cap, {70, -13}, becomes {63.7, -11.83}.
    constexpr double unit = 0.91;
    row.dirt *= unit;
    row.smoke *= unit;
    row.cap *= unit;
    // Only the height is converted; the freshener's x, like the stop's shift and the stain's
    // shift, is used as written.
    row.flavour.y *= unit;
    return row;
}

// clang-format off
constexpr Customer customers[playable_vehicle_count] = {
    //        up   shift bone             dirt        freshener    exhaust     fuel cap
    measured({210, 0,    "bone2",         {60, -50},  {15, -125},  {140, -70}, {70, -13},  built_in}),
    measured({260, 0,    "bone3",         {35, -55},  {-10, -142}, {190, -26}, {99, 34},   built_in}),
    measured({210, -35,  "truck_5",       {0, -64},   {-50, -147}, {250, 40},  {-24, 31},  barrel}),
    measured({210, 0,    "aer_7",         {-20, -40}, {-55, -115}, {290, 35},  {8, 45},    long_barrel}),
    measured({175, 0,    "bone6",         {50, -80},  {0, -175},   {200, -29}, {165, -38}, built_in, {62, 72}}),
    measured({280, -35,  "loader_part_2", {133, -31}, {73, -105},  {250, -63}, {4, 62},    barrel}),
    measured({280, 0,    "bone",          {59, -165}, {17, -258},  {185, -75}, {178, 54},  barrel}),
};
// clang-format on

} // namespace

// The index is checked before the table is read, so a vehicle beyond the last row gives null.
const Customer* customer_of(Vehicle vehicle) {
    return index_of(vehicle) < playable_vehicle_count ? &customers[index_of(vehicle)] : nullptr;
}
