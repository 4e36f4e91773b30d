#include "app/scenes.h"

#include "frame/ads/pause_scene.h"
#include "frame/developer/test_menu.h"
#include "frame/game.h"
#include "frame/hooks.h"
#include "frame/scenes/scene_names.h"
#include "frame/scenes/screen_fit.h"
#include "frame/start/intro.h"
#include "frame/start/start_up.h"
#include "platform/world/world.h"
#include "stages/action/action_stage.h"
#include "text/language_screen.h"

namespace {

void set_up_bare_menu(Game& game) {
    setup_view_uw(game);
    start_intro_if_due(game);
}

struct SceneRow {
    Scene scene;
    void (*set_up)(Game&);
    Vec2 size{1024, 575};
};

// clang-format off
constexpr SceneRow scenes[] = {
    {rm_start, set_up_start},
    {rm_transition, set_up_pause_scene},
    {rm_lang, set_up_language_screen},
    {rm_new_menu, set_up_bare_menu},
    {rm_main, set_up_bare_menu},
    {rm_menu, set_up_test_menu},
    {rm_action, set_up_action_stage},
};
// clang-format on

} // namespace

void define_scenes(Game& game) {
    for (const SceneRow& row : scenes)
        game.world().define_scene(row.scene, row.size, [&game, set_up = row.set_up] { set_up(game); });
    game.world().go_to(rm_start);
}
