// How the child dressed the worker: the times, the order and the misses, in the form that
// `send_map_event` reads.
#pragma once

#include "menus/dress_up/garments.h"
#include "platform/storage/value.h"

/// Where a garment was dropped without going on.
struct Miss {
    bool on_own_place = false;
    bool on_other_place = false;
    bool out_of_zone = false;
};

class PlayRecord {
public:
    PlayRecord();

    const Value& data_map() const { return entries; }
    /// The frames since the level began.
    Frames main_counter() const { return clock; }
    std::string seconds_played() const;

    void step() { ++clock; }
    /// The garment has left its start, or was let go away from it.
    void carried_off(int item);
    void missed(int item, const Miss& miss);
    void put_on(int item, Frames drag_time);
    void completed();
    void skipped();

private:
    // For a right garment, on_other_place and out_of_zone are corr_to_nocorr_cnt and corr_to_no_zone_cnt; for
    // a wrong one, on_own_place and on_other_place are wrong_obj_to_corr and wrong_obj_to_nocorr. Summed over
    // the wrong garments they give nocorr_to_corr_cnt, nocorr_to_nocorr_cnt and, with out_of_zone,
    // nocorr_start_drag_nozone.
    struct Misses {
        int on_own_place = 0;
        int on_other_place = 0;
        int out_of_zone = 0;
    };

    void write(std::string_view name, Value value);
    void write_first_time(std::string_view name);
    void list(std::string_view key, int item, Value value);
    void sum_up_wrong_garments(std::string_view total_name, std::string_view list_key, int Misses::*count);
    void sum_up(Value full_time);

    Value entries;
    Misses misses[garment_count];
    Frames clock = 0;
    int order_num = 0;
};
