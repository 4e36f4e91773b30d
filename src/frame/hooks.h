// What the frame asks of scenes whose types it does not know. The table of scenes fills it in.
#pragma once

class Game;

struct Hooks {
    /// Builds something in the current scene. One that is not set builds nothing.
    using Builder = void (*)(Game&);

    Builder create_new_menu = nullptr;
    Builder create_menu = nullptr;
    Builder create_dress_up_instances = nullptr;
    /// Starts reading what the new menu would read as it is built, which would take a long frame then.
    Builder read_new_menu = nullptr;
};
