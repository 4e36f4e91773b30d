#include "app/scenes.h"

#include "frame/game.h"
#include "frame/scenes/scene_names.h"
#include "frame/start/start_up.h"
#include "platform/world/world.h"

namespace {

struct SceneRow {
    Scene scene;
    void (*set_up)(Game&);
    Vec2 size{1024, 575};
};

constexpr SceneRow scenes[] = {
    {rm_start, set_up_start},
};

} // namespace

void define_scenes(Game& game) {
    for (const SceneRow& row : scenes)
        game.world().define_scene(row.scene, row.size, [&game, set_up = row.set_up] { set_up(game); });
    game.world().go_to(rm_start);
}
