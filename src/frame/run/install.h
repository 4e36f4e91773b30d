// Rules that adjust the stored progress to this install and this user.
#pragma once

class Game;
class Progress;

/// The story progress at which the older menu has nothing left to unlock.
inline constexpr int older_menu_vehicles = 5;

/// Makes the user's id and sets the first difficulty, each once for an install.
void scr_ud_init(Game& game);

/// A dress-up level that an earlier run offered and the child left unfinished is not offered again.
void withdraw_stale_dress_up(Progress& progress);

/// While `full_open` holds, unlocks everything for a user of the older menu.
void open_older_menu(Game& game);
