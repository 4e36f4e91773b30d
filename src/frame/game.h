// One run of the game: the runtime, and all that outlives a scene.
#pragma once

#include "platform/runtime.h"

class Progress;
class SoundManager;
class SpriteCache;
struct Hooks;
struct RunState;

class Game : public Runtime {
public:
    explicit Game(const RuntimeOptions& options);
    ~Game() override;

    // These accessors are const but give out mutable references, since a unique_ptr does not pass
    // its constness on.
    RunState& state() const { return *run_state; }
    Progress& progress() const { return *gameProgress; }
    Hooks& hooks() const { return *scene_hooks; }
    SoundManager& sound_manager() const { return *streamed_sounds; }
    SpriteCache& loaded_resources() const { return *sprite_cache; }

private:
    void draw_on_top(Painter& painter) override;

    // Members are destroyed in reverse order: the sprite cache goes first, the run state last, and
    // the Runtime base after them all.
    std::unique_ptr<RunState> run_state;
    std::unique_ptr<Progress> gameProgress;
    std::unique_ptr<Hooks> scene_hooks;
    std::unique_ptr<SoundManager> streamed_sounds;
    std::unique_ptr<SpriteCache> sprite_cache;
};
