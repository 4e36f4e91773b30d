/*
 * Makes a stretched sky and two kinds of drifting clouds. obj_cloud_controller fills a band of
 * heights chosen by scene with clouds that drift left for good, while those of obj_cloudParalax
 * come round again from the right. Both create a cloud first, which gives it a picture, and then
 * set its alpha, scale and speed from its layer.
 */
#include "frame/effects/sky.h"

#include "assets/frame/effects.h"

namespace {

constexpr Vec2 sky_origin{718, 400};
constexpr double sky_stretch = 5;

constexpr Sprite cloud_sprites[] = {spr_cloud_1,     spr_cloud_2,     spr_cloud_3,
                                    spr_cloud_4,     spr_cloud_5,     spr_dustCloud_1,
                                    spr_dustCloud_2, spr_dustCloud_3, spr_dustCloud_4};

struct CloudLayer {
    double alpha;
    double scale;
    double drift;
};

// Runs from opaque, large and quick to faint, small and slow; four clouds in each layer make 24.
constexpr CloudLayer cloud_layers[] = {{1, 0.7, -0.3},    {0.9, 0.6, -0.28}, {0.8, 0.5, -0.26},
                                       {0.7, 0.4, -0.24}, {0.6, 0.3, -0.22}, {0.5, 0.2, -0.2}};
constexpr int clouds_per_layer = 4;
constexpr int reach_left_of_scene = 300;

/// Heights above the scene's middle.
struct CloudBand {
    Scene scene;
    int highest;
    int lowest;
};

constexpr CloudBand cloud_bands[] = {{rm_action, 300, 200},
                                     {rm_destroy, 300, 100},
                                     {rm_gasStation, 300, 100},
                                     {rm_main, 400, 200},
                                     {rm_new_menu, 350, 150}};
// For scenes that are not in the table; its own empty scene is never compared.
constexpr CloudBand usual_band{{}, 150, 50};

CloudBand band_of(Scene scene) {
    const auto band = std::ranges::find(cloud_bands, scene, &CloudBand::scene);
    return band == std::end(cloud_bands) ? usual_band : *band;
}

} // namespace

obj_BGairplatform::obj_BGairplatform(const Birth& birth) : Backdrop(birth, spr_sky_png, sky_origin) {
    scale.x = sky_stretch;
}

void obj_cloud_controller::on_create() {
    const CloudBand band = band_of(world().scene());
    const Vec2 scene = world().scene_size();
    random().reseed();
    for (const CloudLayer& layer : cloud_layers) {
        for (int made = 0; made < clouds_per_layer; ++made) {
            // In a scene 1000 wide, x runs from -300 to about 1700. The clouds beyond the right
            // edge drift in later, as the layers all move left.
            const double x = random().whole(int(2 * scene.x)) - reach_left_of_scene;
            // y grows downwards: in rm_main with a height of 1080 the middle is 540, and the
            // clouds lie between 140 and 340.
            const double y = std::floor(scene.y / 2) - random().whole(band.lowest, band.highest);
            obj_one_cloud& cloud = create<obj_one_cloud>({x, y}, depth);
            cloud.alpha = layer.alpha;
            cloud.scale = uniform(layer.scale);
            cloud.spd = layer.drift;
        }
    }
}

void obj_one_cloud::on_create() {
    set_sprite(random().pick(cloud_sprites));
}

void obj_one_cloud::on_step() {
    drifted += spd;
    position.x = start_position.x + drifted;
}

void obj_cloud::on_create() {
    set_sprite(spr_cloud);
}

void obj_cloud::on_step() {
    constexpr double out_of_sight = 600;
    constexpr int scatter = 400;
    position.x += spd * lay;
    // The jump is made 600 outside the scene on both sides, and the scatter varies the gap between
    // clouds that left together.
    if (position.x <= -out_of_sight)
        position.x = world().scene_size().x + out_of_sight + random().whole(scatter);
}

void obj_cloudParalax::make_clouds() {
    constexpr int cloud_count = 25;
    constexpr int nearest_layer = 4;
    constexpr int half_band = 100;
    constexpr double drift = -0.2;

    random().reseed();
    for (int made = 0; made < cloud_count; ++made) {
        const double layer = random().whole(nearest_layer);
        const double x = random().whole(int(2 * world().scene_size().x));
        const double y = random().whole(-half_band, half_band);
        obj_cloud& cloud = create<obj_cloud>({x, y}, -1 - layer);
        // Replaces the spr_cloud that on_create has just set.
        cloud.set_sprite(random().pick(cloud_sprites));
        // Layer 2 gets alpha 0.5, scale 0.25 and depth -3, and moves 0.4 to the left each step; a
        // higher layer is larger, quicker and further in front.
        cloud.alpha = layer / nearest_layer;
        cloud.scale = uniform(cloud.alpha / 2);
        cloud.lay = layer;
        cloud.spd = drift;
    }
}
