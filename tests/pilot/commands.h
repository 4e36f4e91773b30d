// The pilot's line protocol: one command in, one JSON answer out. See docs/pilot.md.
#pragma once

#include "pilot/pilot.h"

class Words;

class Commands {
public:
    explicit Commands(Pilot& pilot) : pilot(pilot) {}
    /// Finishes a recording that is still running.
    ~Commands();

    Value run(std::string_view line);

private:
    // Each reads all of its words before it changes anything.
    void step(Words& words);
    void down(Words& words);
    void move(Words& words);
    void up(Words& words);
    void key(Words& words);
    void pause(Words& words);
    void resume(Words& words);
    void post_answer(Words& words);
    void entities(Words& words);
    void progress(Words& words);
    void log(Words& words);
    void shot(Words& words);
    void render(Words& words);
    void ads(Words& words);
    void record(Words& words);
    void stats(Words& words);
    void set(Words& words);
    void go_to(Words& words);
    void place(Words& words);
    void play(Words& words);
    void mash(Words& words);

    Scene read_scene(Words& words) const;
    bool finish_recording();

    Pilot& pilot;
    Value answer;
    std::string recording_file;
};
