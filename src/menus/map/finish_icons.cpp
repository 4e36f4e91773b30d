// What the two icons at the road's end do to the map: the playground icon moves it over, the flag speaks.
#include "menus/map/icon.h"
#include "menus/map/map_menu.h"

#include "frame/audio/voice.h"

#include "assets/voice/end_game.h"
#include "assets/voice/kids_playground.h"

void obj_new_menu_controller::playground_icon_tapped() {
    show(MapScreen::playground);
    stop_file(game(), end_game_voice);
    if (const obj_new_menu_car_icon* icon = playground_icon.get(); icon && icon->pulse)
        introduce_playground();
}

void obj_new_menu_controller::finish_flag_tapped() {
    if (!file_is_playing(game(), end_game_voice) && !file_is_playing(game(), state().welcome_voice))
        end_game_voice = play_file(game(), voice::end_game::end_game);
    wave.start();
}

void obj_new_menu_controller::introduce_playground() {
    state().show_help = false;
    if (obj_new_menu_car_icon* icon = playground_icon.get())
        icon->pulse = false;
    play_file(game(), voice::kids_playground::intro_task_2);
}
