/*
 * Keeps the game's progress as one map of named values, read and written through typed keys. A
 * read of a missing value gives the key's fallback. `set` changes the map in memory, and
 * `save_setting` writes all of it to storage. `load_setting` replaces the map and then fills its
 * gaps with defaults, so it should come before any change that is to last.
 */
#include "frame/run/progress.h"

#include "platform/storage/storage.h"

namespace {

constexpr std::string_view progress_file = "game.data";

/// The keys whose first value is their default, whatever else the store holds.
template <class Visitor>
void visit_plain_keys(Visitor visit) {
    using namespace saved;
    // Calls the visitor once for each key. The keys differ in type, so the visitor has to be
    // generic.
    const auto visit_all = [&visit](const auto&... keys) { (visit(keys), ...); };
    visit_all(time_stamp, sound, music, tran_progress, menu_progress, pr_mulcher, pr_air_platform, pr_truck,
              pr_loader, pr_destr, pr_tractor, pr_roller, sess_cnt, locale, skip_intro, last_play,
              show_inet_time, loyal_inter, show_new_menu, total_seconds, player_passed_transport,
              player_passed_quest, sended_active_event, turkish_veref, first_input_in_truck_minigame,
              show_dress_up, dif_lvl, dif_lvl_setted, user_changed_dif, mulcher_minigame_lvl, send_metrika_AI,
              difficulty_lvl_seted, random_generated_diff, view_camera_in_supermarket);
}

/// Flags are stored as 1 and 0.
Value stored(bool flag) {
    return int(flag);
}
template <class T>
Value stored(T value) {
    return value;
}

} // namespace

Progress::Progress(Storage& storage) : storage(storage), store(std::make_unique<Value>(Value::Map{})) {}

Progress::~Progress() = default;

bool Progress::operator[](saved::Flag key) const {
    return values()[key.name].flag(key.fallback);
}

int Progress::operator[](saved::Whole key) const {
    return values()[key.name].whole(key.fallback);
}

double Progress::operator[](saved::Real key) const {
    return values()[key.name].number(key.fallback);
}

std::string Progress::operator[](saved::Text key) const {
    return values()[key.name].text(key.fallback);
}

bool Progress::flag(saved::FlagList key, int index) const {
    return values()[key.name][std::size_t(index)].flag();
}

void Progress::set(saved::Flag key, bool value) {
    set_value(key.name, stored(value));
}

void Progress::set(saved::Whole key, int value) {
    set_value(key.name, value);
}

void Progress::set(saved::Real key, double value) {
    set_value(key.name, value);
}

void Progress::set(saved::Text key, std::string_view value) {
    set_value(key.name, value);
}

void Progress::set_flag(saved::FlagList key, int index, bool value) {
    // A negative index is ignored; one past the end makes the list longer.
    if (index < 0)
        return;
    Value::List flags = values()[key.name].list();
    // Grows and never shrinks: three stored flags, a key length of 5 and index 6 make a list of 7,
    // the new places filled with 0.
    flags.resize(std::max({int(flags.size()), key.length, index + 1}), stored(false));
    flags[index] = stored(value);
    set_value(key.name, std::move(flags));
}

// Moves a value only upwards and saves at once, unlike `set`. With 3 stored, raising to 3 or 2
// changes nothing and answers false.
bool Progress::raise(saved::Whole key, int value) {
    if ((*this)[key] >= value)
        return false;
    set(key, value);
    save_setting();
    return true;
}

void Progress::set_value(std::string_view name, Value value) {
    // A key without a name is dropped, so nothing is stored under an empty name.
    if (!name.empty())
        store->set(name, std::move(value));
}

Difficulty Progress::difficulty() const {
    // Clamped before the cast, so that a stored number out of range still gives a real level: one
    // above `hard` is read as `hard`.
    return Difficulty(std::clamp((*this)[saved::dif_lvl], int(Difficulty::low), int(Difficulty::hard)));
}

void Progress::save_setting() {
    storage.save_map(progress_file, store->map());
}

void Progress::load_setting() {
    *store = storage.recover_map(progress_file).value_or(Value::Map{});
    // Needed after a successful load too, since an older store may lack newer keys.
    default_setting();
}

void Progress::default_setting() {
    visit_plain_keys([this](const auto& key) { init_setting(key.name, stored(key.fallback)); });
    init_setting(saved::seedAI.name, -1);
    init_setting(saved::visited_room.name, Value::List(saved::visited_room.length, stored(false)));

    // How far the story has come tells a fresh install from an update of a version without these keys.
    const int stories = (*this)[saved::tran_progress];
    // These fill only missing keys. For a store with `tran_progress` 3 and none of them,
    // `first_session` becomes 0, `ud_flag` 1 and `windows_pass` 1, while `wallpaper_pass` and
    // `electric_pass` stay 0, since 3 is not above 3 or 4.
    init_setting(saved::first_session.name, stored(stories == 0));
    init_setting(saved::ud_flag.name, stored(stories != 0));
    init_setting(saved::after_update_kids_playground.name, stored(stories == 5));
    init_setting(saved::windows_pass.name, stored(stories > 2));
    init_setting(saved::wallpaper_pass.name, stored(stories > 3));
    init_setting(saved::electric_pass.name, stored(stories > 4));
    save_setting();
}

void Progress::init_setting(std::string_view name, Value value) {
    // What the user already has is never overwritten, so the defaults can be applied at every
    // load.
    if (!store->contains(name))
        set_value(name, std::move(value));
}
