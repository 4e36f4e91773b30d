/*
 * Gathers the play of one level into a map of named entries. The constructor gives the keys of its
 * two tables a starting value, drags and successful drops then add to the lists, and misses are
 * merely counted per garment. Those counts reach the map when a kit garment goes on or, for the
 * other garments, when completed() or skipped() sums up the level.
 */
#include "menus/dress_up/play_record.h"

#include "frame/word.h"

namespace {

constexpr int unmeasured = -4;
// most_drag_starts is max_20.
constexpr std::size_t most_drag_starts = 20;

constexpr std::string_view drag_starts = "common_try_install_list_";
constexpr std::string_view installed_order = "cor_installed_order_";

constexpr std::string_view list_keys[] = {drag_starts,
                                          installed_order,
                                          "cor_put_time_",
                                          "cor_end_install_list_",
                                          "cor_wrong_zone_",
                                          "cor_no_zone_",
                                          "nocor_wrong_obj_try_install_correct_",
                                          "nocor_wrong_obj_try_install_nocorrect_",
                                          "nocor_wrong_obj_no_zone_"};
constexpr std::string_view pair_keys[] = {
    "cor_first_start_drag_",    "cor_first_install_",         "cor_full_",
    "nocor_start_drag_nozone_", "nocor_try_install_correct_", "nocor_try_install_nocorrect_"};

// Rounds to the nearest second: at a frame_rate of 60, 89 frames would give 1 and 90 would give 2.
std::string whole_seconds(Frames frames) {
    return joined(std::round(double(frames) / frame_rate));
}

} // namespace

PlayRecord::PlayRecord() {
    for (const std::string_view key : list_keys)
        entries.set(key, Value::List{});
    for (const std::string_view key : pair_keys)
        entries.set(key, unmeasured);
}

std::string PlayRecord::seconds_played() const {
    return whole_seconds(clock);
}

// The key ends in an underscore that the name inside the pair lacks: cor_full is kept under
// cor_full_, as a list of cor_full and its value.
void PlayRecord::write(std::string_view name, Value value) {
    entries.set(joined(name, "_"), Value::List{name, std::move(value)});
}

// An entry written once stands for its flag: first_start_flag, first_start_flag_corr, first_install_flag.
void PlayRecord::write_first_time(std::string_view name) {
    // The number unmeasured is no list, so the first time replaces it and later ones leave the
    // entry alone.
    if (!entries[joined(name, "_")].is_list())
        write(name, seconds_played());
}

void PlayRecord::list(std::string_view key, int item, Value value) {
    Value pairs = entries[key];
    // For cor_put_time_ and item 1 the pair is named cor_put_time_helmet.
    pairs.append(Value::List{joined(key, scr_cloth_name(item)), std::move(value)});
    entries.set(key, std::move(pairs));
}

void PlayRecord::carried_off(int item) {
    if (entries[drag_starts].list().size() < most_drag_starts)
        list(drag_starts, item, item);
    if (is_safety_kit(item))
        write_first_time("cor_first_start_drag");
    write_first_time("common_first_start_drag");
}

void PlayRecord::missed(int item, const Miss& miss) {
    misses[item].on_own_place += miss.on_own_place;
    misses[item].on_other_place += miss.on_other_place;
    misses[item].out_of_zone += miss.out_of_zone;
}

void PlayRecord::put_on(int item, Frames drag_time) {
    list("cor_put_time_", item, whole_seconds(drag_time));
    list("cor_end_install_list_", item, item);
    // The order counts from 0, so the first garment put on is listed with 0.
    list(installed_order, item, joined(order_num++));
    list("cor_wrong_zone_", item, joined(misses[item].on_other_place));
    list("cor_no_zone_", item, joined(misses[item].out_of_zone));
    write_first_time("cor_first_install");
}

void PlayRecord::completed() {
    sum_up(seconds_played());
}

void PlayRecord::skipped() {
    // The order reached so far is dropped first, so that the list ends with a single -1 for each
    // kit garment, worn or not.
    entries.set(installed_order, Value::List{});
    for (int item = 0; item < safety_kit_size; ++item)
        list(installed_order, item, "-1");
    sum_up(-1);
}

void PlayRecord::sum_up(Value full_time) {
    write("cor_full", std::move(full_time));
    sum_up_wrong_garments("nocor_try_install_correct", "nocor_wrong_obj_try_install_correct_",
                          &Misses::on_own_place);
    sum_up_wrong_garments("nocor_try_install_nocorrect", "nocor_wrong_obj_try_install_nocorrect_",
                          &Misses::on_other_place);
    sum_up_wrong_garments("nocor_start_drag_nozone", "nocor_wrong_obj_no_zone_", &Misses::out_of_zone);
}

// count picks the counter to add up. Misses of 2, 0 and 1 for cowboy_hat, pullover and shorts are
// listed one by one, the zero included, and give a total of 3. The lists are appended to, so
// summing up twice would repeat their entries.
void PlayRecord::sum_up_wrong_garments(std::string_view total_name, std::string_view list_key,
                                       int Misses::*count) {
    int total = 0;
    for (int item = safety_kit_size; item < garment_count; ++item) {
        total += misses[item].*count;
        list(list_key, item, joined(misses[item].*count));
    }
    write(total_name, joined(total));
}
