/*
 * Creates the services that outlive a scene, empties the world before they are destroyed, and lets
 * the touch dispatcher draw its readout over the picture.
 */
#include "frame/game.h"

#include "frame/audio/sound_manager.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/hooks.h"
#include "frame/touch/dispatcher.h"

Game::Game(const RuntimeOptions& options)
    : Runtime(options), run_state(std::make_unique<RunState>()),
      gameProgress(std::make_unique<Progress>(storage())), scene_hooks(std::make_unique<Hooks>()),
      streamed_sounds(std::make_unique<SoundManager>(*this)), sprite_cache(std::make_unique<SpriteCache>()) {}

Game::~Game() {
    // Entities' members may reach for the services, which go before the world does.
    world().clear();
}

void Game::draw_on_top(Painter& painter) {
    // A world without a dispatcher draws nothing on top.
    if (const obj_mtPool* dispatcher = world().first<obj_mtPool>())
        dispatcher->draw_readout(painter);
}
