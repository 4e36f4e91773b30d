/*
 * Adjusts stored progress by rules that run again without harm: each first tests a stored value
 * and leaves settled ones alone. The changes go through `Progress::set`, which alters memory only,
 * so the functions that must keep them at once end with `save_setting`.
 */
#include "frame/run/install.h"

#include "frame/actor.h"
#include "frame/debug_output.h"

namespace {

constexpr int id_pairs = 5;

std::string new_user_id(Random& random) {
    constexpr std::string_view letters = "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm";
    random.reseed();
    std::string id;
    // Each pair is a digit and a letter, so the id has ten characters, as in "3Q7e0Z5a9M".
    for (int pair = 0; pair < id_pairs; ++pair) {
        id += char('0' + random.whole(9));
        id += random.pick(letters);
    }
    return id;
}

void generate_seed(Game& game) {
    Progress& progress = game.progress();
    if (progress[saved::seedAI].empty())
        progress.set(saved::seedAI, new_user_id(game.random()));
    game.state().seed = progress[saved::seedAI];
    sd(game, game.state().seed);
}

} // namespace

void scr_ud_init(Game& game) {
    generate_seed(game);
    Progress& progress = game.progress();
    // The separate flag keeps a level chosen later from being reset to medium at the next start.
    if (!progress[saved::dif_lvl_setted]) {
        progress.set(saved::dif_lvl, int(Difficulty::medium));
        progress.set(saved::dif_lvl_setted, true);
    }
    progress.save_setting();
}

void withdraw_stale_dress_up(Progress& progress) {
    // Only an offer still open is withdrawn; any other state of the key is kept.
    if (!progress.in_first_session() && !progress[saved::ud_flag] &&
        progress[saved::show_dress_up] == saved::dress_up_offered)
        progress.set(saved::show_dress_up, saved::dress_up_withheld);
}

void open_older_menu(Game& game) {
    Progress& progress = game.progress();
    if (progress[saved::show_new_menu] || !game.state().full_open)
        return;
    progress.set(saved::tran_progress, older_menu_vehicles);
    for (const saved::Flag quest : {saved::windows_pass, saved::wallpaper_pass, saved::electric_pass})
        progress.set(quest, true);
    progress.save_setting();
}
