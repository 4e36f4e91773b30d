// The play time of a new user, and the one event that says that the user has become active.
#pragma once

class Game;

/// Adds the time since the last call to the stored play time.
void save_time(Game& game);

enum class Finished { transport, quest };

/// Records the end of a vehicle's story or of a quest. Once there has been one of each, the user is active.
void send_active_event(Game& game, Finished kind);
