#include "assets/minigames/bulldozer.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "minigames/bulldozer/bulldozer.h"
#include "minigames/bulldozer/horn.h"
#include "minigames/bulldozer/props.h"
#include "minigames/bulldozer/site.h"
#include "minigames/bulldozer/workers.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"

#include <gmock/gmock.h>
#include <optional>
#include <span>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

class BulldozerSite : public testing::Test {
protected:
    explicit BulldozerSite(RuntimeOptions options = {.services_file = example_services()}) : pilot(options) {}

    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    template <class T>
    T& the() {
        return *pilot.world().first<T>();
    }
    RunState& state() { return pilot.game().state(); }
    int sent(std::string_view text) const { return pilot.count_logged(analytics, text); }

    void start(int layout, bool endless = true) {
        state().bulldoser_endless_lvl = layout;
        pilot.go_to(rm_tractor_minigame, Vehicle::tractor, endless);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_tractor>(); }, seconds(5)));
        pilot.step(2);
    }

    obj_tractor& dozer() { return the<obj_tractor>(); }
    obj_traktor_control& stick() { return the<obj_traktor_control>(); }

    /// Puts the bulldozer somewhere, facing that way, with its wheels straight.
    void place(Vec2 at, double heading) {
        obj_tractor& bulldozer = dozer();
        bulldozer.body.teleport(at);
        bulldozer.body.set_rotation(-heading);
        bulldozer.angle = heading;
        bulldozer.wheel_direcrion = heading;
        pilot.step();
    }

    /// A finger on the stick's rest point, pushed `reach` units that way.
    void push_stick(double direction, double reach = obj_traktor_control::reach) {
        const Vec2 rest = stick().point_draw_static_joystick;
        pilot.down(0, pilot.on_display(rest));
        pilot.step();
        pilot.move(0, pilot.on_display(rest + polar(reach, direction)));
        pilot.step();
    }
    void let_go() {
        pilot.up(0);
        pilot.step();
    }

    Pilot pilot;
};

class BulldozerStory : public BulldozerSite,
                       public testing::WithParamInterface<std::tuple<Difficulty, std::uint64_t>> {
protected:
    // The three displays in turn: 4:3, 16:9 and 21:9.
    static constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
    BulldozerStory()
        : BulldozerSite({.display = displays[std::get<1>(GetParam()) % 3],
                         .services_file = example_services(),
                         .seed = std::get<1>(GetParam())}) {}

    /// From the service's hand-over to the menu.
    void play_story(Difficulty difficulty) {
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(difficulty));
        pilot.go_to(rm_Service, Vehicle::tractor);
        pilot.game().progress().set(saved::tran_progress, 5);
        pilot.game().progress().set(saved::last_play, 2);
        pilot.log.clear();
        ASSERT_TRUE(pilot.play(seconds(60), rm_tractor_minigame));
        ASSERT_TRUE(pilot.step_until([&] { return site_builder(pilot.world()) != nullptr; }, seconds(5)));
        EXPECT_EQ(site_builder(pilot.world())->lvl, 1);
        EXPECT_TRUE(pilot.world().exists<obj_tractor_tower_crane>());
        ASSERT_TRUE(pilot.play(seconds(120), rm_new_menu));
        EXPECT_EQ(sent(R"({"rm_tractor_minigame":"finish"})"), 1);
        EXPECT_EQ(pilot.count_logged(voice, "address_bulldozer_1"), 1);
        EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 6);
        EXPECT_EQ(pilot.game().progress()[saved::last_play], 4);
        EXPECT_EQ(state().tran_progress[Vehicle::tractor], 0);
        EXPECT_TRUE(state().next_tran);
    }
};

// The model child plays from the service's hand-over to the menu.
TEST_P(BulldozerStory, EndsAtTheTruckOnTheSecondSite) {
    play_story(std::get<0>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, BulldozerStory,
                         testing::Combine(testing::Values(Difficulty::low, Difficulty::medium,
                                                          Difficulty::hard),
                                          testing::Range<std::uint64_t>(1, 21)));

class BulldozerStoryEnd : public BulldozerStory {};

// The menu then opens the roller's entry; a second finish writes nothing, but still reports it and sends
// the menu on.
TEST_P(BulldozerStoryEnd, OpensTheRollersEntryAndASecondFinishWritesNothing) {
    play_story(std::get<0>(GetParam()));
    ASSERT_TRUE(pilot.play(seconds(60), rm_assamble));
    EXPECT_EQ(state().selectAssCar, Vehicle::roller);

    pilot.game().progress().set(saved::last_play, 2);
    start(1, false);
    pilot.log.clear();
    ASSERT_TRUE(pilot.play(seconds(120), rm_new_menu));
    EXPECT_EQ(sent(R"({"rm_tractor_minigame":"finish"})"), 1);
    EXPECT_EQ(pilot.game().progress()[saved::last_play], 2);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 6);
    EXPECT_TRUE(state().next_tran);
}

INSTANTIATE_TEST_SUITE_P(OnceEachDisplay, BulldozerStoryEnd,
                         testing::Values(std::tuple{Difficulty::low, std::uint64_t{1}},
                                         std::tuple{Difficulty::medium, std::uint64_t{2}},
                                         std::tuple{Difficulty::hard, std::uint64_t{3}}));

TEST_F(BulldozerSite, EndlessModeAlternatesTheTwoSitesWithNothingPilingUp) {
    start(0);
    std::vector<int> layouts;
    std::vector<int> entities;
    std::vector<int> bodies;
    std::vector<int> sprites; // pictures made at run time: the backdrop, the tip and the canvases
    for (int site = 0; site < 4; ++site) {
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_tractor>(); }, seconds(2)));
        layouts.push_back(site_builder(pilot.world())->lvl);
        entities.push_back(pilot.world().count<Entity>());
        bodies.push_back(pilot.world().physics().body_count());
        sprites.push_back(pilot.game().graphics().sprites().owned_count());
        ASSERT_TRUE(pilot.play(seconds(120), rm_tractor_minigame)) << site;
        pilot.step();
    }
    EXPECT_EQ(layouts, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(entities[0], entities[2]);
    EXPECT_EQ(entities[1], entities[3]);
    EXPECT_EQ(bodies[0], bodies[2]);
    EXPECT_EQ(bodies[1], bodies[3]);
    EXPECT_EQ(sprites[0], sprites[2]);
    EXPECT_EQ(sprites[1], sprites[3]);
    EXPECT_EQ(pilot.count_logged(voice, "address_bulldozer_1"), 1) << "once a visit in endless mode";
    EXPECT_EQ(sent("finish"), 0);

    // Leaving by the home button keeps the site that was being played.
    pilot.tap(the<obj_home_btn>());
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    start(state().bulldoser_endless_lvl);
    EXPECT_EQ(site_builder(pilot.world())->lvl, 0);
    EXPECT_EQ(pilot.count_logged(voice, "address_bulldozer_1"), 2) << "a new visit speaks again";
}

TEST_F(BulldozerSite, HomeTappedAsTheLoadedTruckLeavesGoesToTheMapWithNoNewSiteOnTheWay) {
    // The truck's last steps out of view fall while the home button's curtain closes: the site it finished
    // is not built again behind the curtain, and the next visit plays the next one.
    start(0);
    ASSERT_TRUE(pilot.play_until([&] { return the<obj_tractor_truck>().cargo_alpha >= 1; }, seconds(120)));
    for (int finger = 0; finger < 5; ++finger)
        pilot.up(finger);
    ASSERT_TRUE(pilot.step_until(
        [&] { return the<obj_tractor_truck>().box().bottom < pilot.world().camera.view().top - 20; }));
    pilot.log.clear();
    pilot.tap(the<obj_home_btn>());
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_EQ(pilot.logged(scene), std::vector<std::string>{"rm_new_menu"});
    start(state().bulldoser_endless_lvl);
    EXPECT_EQ(site_builder(pilot.world())->lvl, 1);
}

TEST_F(BulldozerSite, TheWorkersHomesAndEveryPlaceTheyFleeToAreFreeOfProps) {
    const std::vector<Vec2> kept_free[] = {
        {{829, 538}, {986, 289}, {390, 420}, {432, -52}, {775, 402}, {433, 128}},
        {{101, 390}, {417, 535}, {308, 386}, {554, 424}},
    };
    for (const int layout : {0, 1}) {
        start(layout);
        const auto& builder = *site_builder(pilot.world());
        for (const Vec2 place : kept_free[layout]) {
            const Vec2 cell = (place - obj_tractor_creation_controll::grid_corner) /
                              obj_tractor_creation_controll::grid_cell;
            EXPECT_FALSE(builder.grid->blocked(int(cell.x), int(cell.y)))
                << layout << ": " << place.x << "," << place.y;
        }
        // The rock pile and the truck block their cells; the excavator's place may be walked through.
        for (const Entity* blocking : {static_cast<const Entity*>(&the<obj_tractor_target_rocks>()),
                                       static_cast<const Entity*>(&the<obj_tractor_truck>())}) {
            const Vec2 cell = (blocking->position - obj_tractor_creation_controll::grid_corner) /
                              obj_tractor_creation_controll::grid_cell;
            EXPECT_TRUE(builder.grid->blocked(int(cell.x), int(cell.y))) << layout;
        }
        if (const auto* excavator = pilot.world().first<obj_tractor_exavator>()) {
            const Vec2 cell = (excavator->position - obj_tractor_creation_controll::grid_corner) /
                              obj_tractor_creation_controll::grid_cell;
            EXPECT_FALSE(builder.grid->blocked(int(cell.x), int(cell.y)));
        }
    }
}

// Where a worker stands, at home or once fled, the whole of him is in the picture and neither the horn nor
// the home button covers him, on every display. (The stick floats to the finger; resting, on the 16:9 view,
// its pad reaches the edge of the cement worker's first flight point, which is fixed, as its own place is.)
TEST(BulldozerWorkers, StandWhereEveryDisplayShowsThemClearOfTheButtons) {
    const std::vector<Vec2> standing[] = {
        {{829, 538}, {986, 289}, {390, 420}, {775, 402}, {433, 128}},
        {{101, 390}, {417, 535}, {678, 242}, {308, 386}, {554, 424}},
    };
    constexpr Vec2 figure{56, 56};
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}})
        for (const int layout : {0, 1}) {
            Pilot pilot({.display = display, .services_file = example_services()});
            pilot.game().state().bulldoser_endless_lvl = layout;
            pilot.go_to(rm_tractor_minigame, Vehicle::tractor, true);
            ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_tractor>(); }, seconds(5)));
            pilot.step(2);
            const World& world = pilot.world();
            const Rect buttons[] = {world.first<obj_tractor_horn_btn>()->box(),
                                    world.first<obj_home_btn>()->box()};
            const Rect view = pilot.game().state().fitted_view();
            for (const Vec2 place : standing[layout]) {
                const Rect worker = Rect::around(place, figure);
                EXPECT_TRUE(view.contains(worker))
                    << display.x << "x" << display.y << " " << place.x << "," << place.y;
                for (const Rect& button : buttons)
                    EXPECT_FALSE(button.overlaps(worker))
                        << display.x << "x" << display.y << " " << place.x << "," << place.y;
            }
        }
}

TEST_F(BulldozerSite, OnlyTheWallsOfTheLayoutBeingPlayedAreSolidRoundOnesIncluded) {
    // The first layout has a round wall over its sand heap at the lower edge, which reaches further up than
    // the second layout's wall over its own heap.
    const Rect corner = Rect::around({419, 490}, {10, 10});
    for (const auto& [layout, solid] : {std::pair{0, true}, {1, false}}) {
        start(layout);
        bool walled = false;
        for (obj_traktor_wall& wall : pilot.world().all<obj_traktor_wall>())
            walled = walled || (wall.body.enabled() && wall.body.overlaps(corner));
        EXPECT_EQ(walled, solid) << layout;
        EXPECT_TRUE(pilot.world().exists<obj_traktor_wall_circle>());
    }
}

// Every display shows the whole scene, so the bulldozer, blade and full load included, must stay inside
// it; and the barriers and bricks that have no fixture of their own must still stop it.
TEST_F(BulldozerSite, DrivenHardIntoEveryEdgeAndBarrierTheBulldozerStaysInViewAndOffThem) {
    const Sprites& sprites = pilot.world().runtime().sprites();
    for (const int layout : {0, 1}) {
        start(layout);
        const Rect scene = Rect::at({}, pilot.world().scene_size());
        std::vector<Rect> barriers;
        for (obj_tractor_decor& prop : pilot.world().all<obj_tractor_decor>())
            if ((prop.sprite() == spr_tractor_fence || prop.sprite() == spr_tractor_brics) &&
                !prop.body.exists())
                barriers.push_back(prop.box());
        ASSERT_FALSE(barriers.empty());
        // The edges of the body's box and, with `load`, of a full load's box, turned with it.
        const auto outline = [&](bool load) {
            const obj_tractor& bulldozer = dozer();
            std::vector<Vec2> points;
            const auto edges = [&](Rect box, Vec2 centre) {
                for (double t = 0; t <= 1; t += 0.125)
                    for (const Vec2 local : {Vec2{box.left + t * box.width(), box.top},
                                             Vec2{box.left + t * box.width(), box.bottom},
                                             Vec2{box.left, box.top + t * box.height()},
                                             Vec2{box.right, box.top + t * box.height()}})
                        points.push_back(bulldozer.position + rotated(centre + local, bulldozer.angle));
            };
            edges(sprites.hit_box(spr_traktor), {});
            if (load)
                edges(sprites.hit_box(spr_tractor_cargo), {obj_tractor::len_to_cargo, 0});
            return points;
        };
        // Eight ways out from the start, then head-on at each barrier from 150 px inside the site: straight
        // in from the open site, or slanting in where a wall stands there, as at the corner beside the plot.
        const auto clear = [&](Vec2 from) {
            const Rect room = Rect::around(from, {120, 120});
            for (obj_traktor_wall& wall : pilot.world().all<obj_traktor_wall>())
                if (wall.body.enabled() && wall.body.overlaps(room))
                    return false;
            return true;
        };
        std::vector<std::pair<Vec2, double>> runs;
        for (int way = 0; way < 8; ++way)
            runs.push_back({{171, 275}, way * 45.0});
        for (const Rect& barrier : barriers) {
            const Vec2 centre = barrier.centre();
            const double in_y = centre.y < 287 ? 150.0 : -150.0;
            Vec2 inside = centre + Vec2{centre.x < 100 ? 60.0 : 0.0, in_y};
            if (!clear(inside))
                inside = centre + Vec2{-150, in_y * 0.7};
            runs.push_back({inside, direction(inside, centre)});
        }
        for (const auto& [from, heading] : runs) {
            let_go();
            place(from, heading);
            push_stick(heading);
            for (int frame = 0; frame < 240; ++frame) {
                pilot.step();
                for (const Vec2 point : outline(true))
                    ASSERT_TRUE(scene.contains(point))
                        << layout << " heading " << heading << " from " << from.x << "," << from.y
                        << " frame " << frame << ": " << point.x << "," << point.y;
                for (const Vec2 point : outline(false))
                    for (const Rect& barrier : barriers)
                        ASSERT_FALSE(barrier.contains(point))
                            << layout << " heading " << heading << " frame " << frame << " at " << point.x
                            << "," << point.y << " dozer " << dozer().position.x << "," << dozer().position.y
                            << " angle " << dozer().angle;
            }
        }
        let_go();
    }
}

// What stops the bulldozer is what the child sees stop it. Driven left, it reaches the edge of the picture,
// or on a display wide enough to show the grass beyond the site, the grass; driven at the horn button, it
// bumps into the button instead of halting in open sand, and never parks under it.
class BulldozerOnEachDisplay : public BulldozerSite, public testing::WithParamInterface<Vec2> {
protected:
    BulldozerOnEachDisplay() : BulldozerSite({.display = GetParam(), .services_file = example_services()}) {}

    /// How far left of its centre the bulldozer's picture reaches, turned with it.
    double leftmost() {
        const Rect box = pilot.world().runtime().sprites().hit_box(spr_traktor);
        double left = dozer().position.x;
        for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.top},
                                  Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}})
            left = std::min(left, dozer().position.x + rotated(corner, dozer().angle).x);
        return left;
    }
};

TEST_P(BulldozerOnEachDisplay, DrivenLeftTheBulldozerReachesTheGrassOrTheScreensEdge) {
    constexpr double earth_edge = -50; ///< where both backdrops' bare earth meets the grass
    for (const int layout : {0, 1}) {
        start(layout);
        const Rect view = state().fitted_view();
        place({200, 275}, 180);
        push_stick(180);
        pilot.step(seconds(3));
        const double reached = leftmost();
        EXPECT_GE(reached, view.left) << layout;
        EXPECT_LE(reached, std::max(view.left, earth_edge) + 40)
            << layout << ": stopped short at " << reached;
        let_go();
    }
}

// Driven into a corner, or at the row of cones that a tall display shows along the top and the bottom, it
// comes up to the edge that is drawn there, with no round wall halting it in open sand; and from every
// corner it turns out again.
TEST_P(BulldozerOnEachDisplay, DrivenIntoEachCornerTheBulldozerReachesTheDrawnEdgesAndTurnsOut) {
    constexpr double earth_edge = -50, cones_top = -18, cones_bottom = 593;
    const Rect box = pilot.world().runtime().sprites().hit_box(spr_traktor);
    const auto reach = [&] {
        Rect reached = Rect::around(dozer().position, {});
        for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.top},
                                  Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}})
            reached = reached.joined(Rect::around(dozer().position + rotated(corner, dozer().angle), {}));
        return reached;
    };
    for (const int layout : {0, 1}) {
        start(layout);
        const Rect view = state().fitted_view();
        const double left = std::max(view.left, earth_edge);
        const double top = std::max(view.top, cones_top), bottom = std::min(view.bottom, cones_bottom);
        struct Run {
            Vec2 from, toward;
            bool to_left, to_top, to_bottom;
        };
        // Clear of the first site's pipes; on the second site along the lane between the top and the barrier
        // at its left, leaning down onto the barrier's wall, whose top is at 145, and which must let it slide
        // on.
        const double clear_x = layout == 0 ? 150 : 200;
        const double lane = (std::max(view.top + 30, cones_top) + 145) / 2;
        const Vec2 top_left_from = layout == 0 ? Vec2{200, 200} : Vec2{240, lane};
        const Vec2 top_left = layout == 0 ? Vec2{left, top} : Vec2{left, lane + 30};
        const Run runs[] = {{top_left_from, top_left, true, layout == 0, false},
                            {{200, 380}, {left, bottom}, true, false, true},
                            {{clear_x, 300}, {clear_x, top}, false, true, false},
                            {{clear_x, 300}, {clear_x, bottom}, false, false, true}};
        for (const Run& run : runs) {
            const double heading = direction(run.from, run.toward);
            let_go();
            place(run.from, heading);
            push_stick(heading);
            pilot.step(seconds(4));
            const Rect reached = reach();
            EXPECT_GE(reached.left, view.left) << layout;
            EXPECT_GE(reached.top, view.top) << layout;
            EXPECT_LE(reached.bottom, view.bottom) << layout;
            if (run.to_left) {
                EXPECT_LE(reached.left, left + 40) << layout << " heading " << heading;
            }
            if (run.to_top) {
                EXPECT_LE(reached.top, top + 40) << layout << " heading " << heading;
            }
            if (run.to_bottom) {
                EXPECT_GE(reached.bottom, bottom - 40) << layout << " heading " << heading;
            }
            const Vec2 stopped = dozer().position;
            let_go();
            push_stick(heading + 180);
            pilot.step(seconds(4));
            EXPECT_GT(distance(dozer().position, stopped), 150) << layout << " wedged at heading " << heading;
        }
        let_go();
    }
}

// Wherever an edge stops it, the bulldozer's picture touches something drawn there that is in view: the
// grass or the backdrop's cones where the screen shows them, else a row of cones along the screen's edge.
TEST_P(BulldozerOnEachDisplay, StoppedAtAnEdgeItsPictureTouchesTheConesOrTheGrassInView) {
    constexpr double earth_edge = -50, cones_top = -18, cones_bottom = 593;
    const Rect box = pilot.world().runtime().sprites().hit_box(spr_traktor);
    for (const int layout : {0, 1}) {
        start(layout);
        const Rect view = state().fitted_view();
        // The inner face of what is drawn along each edge.
        double left = earth_edge, top = cones_top, bottom = cones_bottom;
        for (const obj_traktor_edge_cones& row : pilot.world().all<obj_traktor_edge_cones>()) {
            EXPECT_TRUE(view.contains(row.area.centre())) << layout;
            // The rows along the screen's edges; those of a corner before a button stand inside.
            if (row.area.left <= view.left)
                left = std::max(left, row.area.right);
            else if (row.area.top <= view.top)
                top = std::max(top, row.area.bottom);
            else if (row.area.bottom >= view.bottom)
                bottom = std::min(bottom, row.area.top);
        }
        EXPECT_GE(left, view.left);
        EXPECT_GE(top, view.top);
        EXPECT_LE(bottom, view.bottom);
        const double clear_x = layout == 0 ? 150 : 200;
        const struct {
            Vec2 from;
            double heading;
        } runs[] = {{{200, 275}, 180}, {{clear_x, 300}, 90}, {{clear_x, 300}, 270}};
        for (const auto& run : runs) {
            let_go();
            place(run.from, run.heading);
            push_stick(run.heading);
            pilot.step(seconds(4));
            Rect reached = Rect::around(dozer().position, {});
            for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.top},
                                      Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}})
                reached = reached.joined(Rect::around(dozer().position + rotated(corner, dozer().angle), {}));
            const double gap = run.heading == 180  ? reached.left - left
                               : run.heading == 90 ? reached.top - top
                                                   : bottom - reached.bottom;
            EXPECT_LE(gap, 4) << layout << " heading " << run.heading;
            EXPECT_GE(gap, -30) << layout << " heading " << run.heading;
        }
        let_go();
    }
}

// Where two rows of cones meet, they share the corner cone, and no cone stands beside another of a second
// row or under a barrier: the fences read as one line of cones, with the barriers as gates in it.
TEST_P(BulldozerOnEachDisplay, TheRowsOfConesMeetInSharedCornersAndLeaveTheBarriersClear) {
    for (const int layout : {0, 1}) {
        start(layout);
        pilot.step();
        std::vector<Rect> barriers;
        for (const obj_tractor_decor& prop : pilot.world().all<obj_tractor_decor>())
            if (prop.sprite() == spr_tractor_fence)
                barriers.push_back(prop.box());
        std::vector<const obj_traktor_edge_cones*> rows;
        for (const obj_traktor_edge_cones& row : pilot.world().all<obj_traktor_edge_cones>())
            rows.push_back(&row);
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (const Vec2 cone : rows[row]->cones()) {
                const double radius = rows[row]->radius();
                for (const Rect& barrier : barriers)
                    EXPECT_FALSE(barrier.grown(radius - 2).contains(cone))
                        << layout << ": a cone at " << cone.x << "," << cone.y
                        << " under a barrier, in the row " << rows[row]->area.left << ","
                        << rows[row]->area.top << " to " << rows[row]->area.right << ","
                        << rows[row]->area.bottom;
                for (std::size_t other = row + 1; other < rows.size(); ++other)
                    for (const Vec2 beside : rows[other]->cones()) {
                        const double apart = distance(cone, beside);
                        EXPECT_TRUE(apart < 1 || apart > 2 * radius)
                            << layout << ": cones at " << cone.x << "," << cone.y << " and " << beside.x
                            << "," << beside.y << " stand " << apart << " apart";
                    }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeDisplays, BulldozerOnEachDisplay,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

// The first site's plot, pegged out with posts and a rope, is a fence: driven at it from its open sides, the
// bulldozer halts at the rope, and backs out again.
TEST_F(BulldozerSite, TheRopedPlotStopsTheBulldozerAtItsRope) {
    start(0);
    const Rect plot{828, 326, 968, 422};
    const Rect box = pilot.world().runtime().sprites().hit_box(spr_traktor);
    for (const auto& [from, heading] : {std::pair{Vec2{660, 374}, 0.0}, {Vec2{700, 470}, 20.0}}) {
        let_go();
        place(from, heading);
        push_stick(heading);
        for (int frame = 0; frame < seconds(4); ++frame) {
            pilot.step();
            for (const Vec2 corner : {Vec2{box.right, box.top}, Vec2{box.right, box.bottom}}) {
                const Vec2 point = dozer().position + rotated(corner, dozer().angle);
                ASSERT_FALSE(plot.grown(-4).contains(point)) << "over the rope at heading " << heading;
            }
        }
        if (heading == 0) {
            const double blade = dozer().position.x + box.right;
            EXPECT_LT(plot.left - blade, 20) << "stopped short at " << blade;
        }
        const Vec2 stopped = dozer().position;
        let_go();
        push_stick(heading + 180);
        pilot.step(seconds(3));
        EXPECT_GT(distance(dozer().position, stopped), 100) << heading;
    }
    let_go();
}

// Driven hard into the right-hand corners, where the home button and the horn button stand, the bulldozer,
// blade and load included, stays clear of both buttons on every display: where a button reaches over the
// site it halts at a corner of cones drawn before it, and from there it backs out again.
TEST_P(BulldozerOnEachDisplay, DrivenAtTheButtonsInTheCornersItStopsAtTheConesBeforeThem) {
    for (const int layout : {0, 1}) {
        start(layout);
        const Rect buttons[] = {the<obj_home_btn>().box(), the<obj_tractor_horn_btn>().box()};
        // From the open sand left of each corner, toward the button. The first site's props close off its
        // right-hand corners; the second site leaves a lane up to each.
        struct Run {
            Vec2 from;
            int button;
        };
        const Run first[] = {{{700, 230}, 0}, {{600, 420}, 1}};
        const Run second[] = {{{800, 60}, 0}, {{820, 250}, 0}, {{600, 420}, 1}, {{820, 420}, 1}};
        const auto runs = layout == 0 ? std::span<const Run>(first) : std::span<const Run>(second);
        for (const auto& run : runs) {
            const Rect& button = buttons[run.button];
            const double heading = direction(run.from, button.centre());
            let_go();
            place(run.from, heading);
            push_stick(heading);
            for (int frame = 0; frame < seconds(4); ++frame) {
                pilot.step();
                for (const Rect& other : buttons)
                    ASSERT_FALSE(dozer().box().overlaps(other))
                        << layout << " from " << run.from.x << "," << run.from.y << " at "
                        << dozer().position.x << "," << dozer().position.y;
            }
            const Vec2 stopped = dozer().position;
            let_go();
            // Never wedged: back toward where it came from, or, failing that, left or down the site.
            double freed = 0;
            for (const double away : {direction(stopped, run.from), 180.0, run.button == 0 ? 270.0 : 90.0}) {
                let_go();
                push_stick(away);
                pilot.step(seconds(3));
                freed = std::max(freed, distance(dozer().position, stopped));
            }
            EXPECT_GT(freed, 100) << layout << " wedged, from " << run.from.x << "," << run.from.y;
        }
        let_go();
    }
}

// Where a corner of cones stands, the bulldozer comes right up to it: the wall is the cones the child sees.
TEST_P(BulldozerOnEachDisplay, TheConesBeforeAButtonAreWhereTheBulldozerStops) {
    // The second site, whose lanes reach both corners; the first site's walled props close them off.
    for (const int layout : {1}) {
        start(layout);
        for (const obj_traktor_edge_cones& row : pilot.world().all<obj_traktor_edge_cones>()) {
            const Rect view = state().fitted_view();
            if (row.area.left <= view.left || row.area.top <= view.top || row.area.bottom >= view.bottom ||
                row.area.height() <= row.area.width())
                continue; // a row along a screen edge, or one along a corner's bottom or top
            // The upright row of a corner: drive at it from the left, level with it, on a site cleared of
            // the props that stand in the way on some displays.
            pilot.world().remove_all<obj_tractor_decor>();
            pilot.world().remove_all<obj_tractor_decore_sand>();
            pilot.world().remove_all<obj_tractor_truck>();
            pilot.world().remove_all<obj_tractor_exavator>();
            pilot.step();
            const double top = std::max(view.top + 30, -18.0) + 56,
                         bottom = std::min(view.bottom - 30, 593.0) - 56;
            const Vec2 face{row.area.left, std::clamp(row.area.centre().y, top, bottom)};
            place(face - Vec2{150, 0}, 0);
            push_stick(0);
            pilot.step(seconds(3));
            EXPECT_NEAR(dozer().box().right, face.x, 12) << layout << " at " << face.y << " stopped at "
                                                         << dozer().position.x << "," << dozer().position.y;
            let_go();
        }
    }
}

// The long heap beside the truck is solid exactly where it is drawn: across it, row by row, its outline
// and its picture begin and end within a few pixels of each other.
TEST_F(BulldozerSite, TheLongHeapIsSolidWhereItIsDrawnAndNowhereElse) {
    start(1);
    const obj_tractor_decore_sand& heap = the<obj_tractor_decore_sand>();
    const Sprites& sprites = pilot.world().runtime().sprites();
    const Rect box = heap.box();
    const auto solid = [&](Vec2 point) { return heap.body.overlaps(Rect::around(point, {1, 1})); };
    const auto drawn = [&](Vec2 point) { return sprites.hits(heap.sprite(), point - heap.position); };
    int rows = 0;
    for (double y = box.top + 12; y < box.bottom - 12; y += 8) {
        std::optional<double> solid_from, solid_to, drawn_from, drawn_to;
        for (double x = box.left - 10; x <= box.right + 10; x += 1) {
            if (solid({x, y})) {
                solid_from = solid_from.value_or(x);
                solid_to = x;
            }
            if (drawn({x, y})) {
                drawn_from = drawn_from.value_or(x);
                drawn_to = x;
            }
        }
        if (!solid_from || !drawn_from)
            continue;
        ++rows;
        EXPECT_NEAR(*solid_from, *drawn_from, 6) << "left edge at y " << y;
        EXPECT_NEAR(*solid_to, *drawn_to, 6) << "right edge at y " << y;
    }
    EXPECT_GT(rows, 15);
}

// Pushed hard against the truck's sides and the heap that leans on it, head on and turning, the bulldozer's
// picture and the rocks on its blade stop at the truck's wheels and wall and at the heap's edge. Outlines may
// meet, and a hard push into the corner by the truck sinks a few units into the heap's thin edge pieces; but
// no part of the bulldozer eight units in from its own edge, and nothing of its load, is ever inside them.
TEST_F(BulldozerSite, TheBladeAndItsLoadStopAtTheTrucksWallAndTheHeapsEdge) {
    start(1);
    const Sprites& sprites = pilot.world().runtime().sprites();
    // What is drawn of a picture `rim` units in from its edge, every two units.
    const auto inner_points = [&](Sprite sprite, double rim) {
        std::vector<Vec2> points;
        const Rect box = sprites.hit_box(sprite);
        for (double y = box.top; y <= box.bottom; y += 2)
            for (double x = box.left; x <= box.right; x += 2)
                if (std::ranges::all_of(
                        std::initializer_list<Vec2>{{0, 0}, {rim, 0}, {-rim, 0}, {0, rim}, {0, -rim}},
                        [&](Vec2 step) {
                            return sprites.hits(sprite, Vec2{x, y} + step);
                        }))
                    points.push_back({x, y});
        return points;
    };
    // The rocks lie behind the blade's edge, so that only the blade itself ever meets anything.
    const std::vector<Vec2> body = inner_points(spr_traktor, 8), load = inner_points(spr_tractor_cargo, 4);
    ASSERT_GT(body.size(), 1500u);
    ASSERT_GT(load.size(), 100u);
    // A full blade, with the pile still whole, so that the truck stands and waits.
    dozer().alpha_cargo = 1;
    const auto& truck = the<obj_tractor_truck>();
    const auto& heap = the<obj_tractor_decore_sand>();
    const auto cut_into = [&](const Entity& thing, Vec2 point) {
        return thing.box().contains(point) &&
               sprites.hits(thing.sprite(), Placement{thing.position, thing.scale, thing.angle}.undo(point));
    };
    const auto first_cut = [&]() -> std::optional<Vec2> {
        const obj_tractor& bulldozer = dozer();
        const Placement drawn{bulldozer.position, {1, 1}, bulldozer.angle};
        const Look heaped = heap_look(bulldozer.alpha_cargo, bulldozer.angle);
        const Placement on_blade{bulldozer.position + polar(obj_tractor::len_to_cargo, bulldozer.angle),
                                 heaped.scale, bulldozer.angle};
        for (const auto& [points, placed] : {std::pair{&body, drawn}, std::pair{&load, on_blade}})
            for (const Vec2 local : *points)
                if (const Vec2 at = placed.apply(local); cut_into(truck, at) || cut_into(heap, at))
                    return at;
        return std::nullopt;
    };
    const struct {
        Vec2 from;
        double heading, stick;
    } pushes[] = {
        // The truck's right side, head on and turning either way so that a corner of the blade leads.
        {{820, 90}, 180, 180},
        {{820, 90}, 180, 150},
        {{820, 130}, 180, 200},
        {{800, 40}, 200, 200},
        // The heap's left side, where it leans on the truck, and its right side and its foot.
        {{470, 250}, 0, 0},
        {{470, 230}, 0, 330},
        {{470, 290}, 0, 30},
        {{860, 270}, 180, 180},
        {{672, 420}, 270, 270},
        {{672, 420}, 270, 240},
    };
    for (const auto& push : pushes) {
        let_go();
        place(push.from, push.heading);
        push_stick(push.stick);
        int touching = 0;
        for (int frame = 0; frame < seconds(3); ++frame) {
            const Vec2 before = dozer().position;
            pilot.step();
            touching += distance(before, dozer().position) < 3; // held back, or sliding along
            const std::optional<Vec2> cut = first_cut();
            ASSERT_FALSE(cut) << "from " << push.from.x << "," << push.from.y << " steered to " << push.stick
                              << ": inside at " << cut->x << "," << cut->y;
        }
        EXPECT_GT(touching, 0) << "from " << push.from.x << "," << push.from.y << " it never met them";
    }
    let_go();
}

// The cement worker's second flight point lies at the foot of the crane: the crane's weight, swung over it
// at any angle of the boom, leaves his helmet in sight.
TEST_F(BulldozerSite, TheCranesWeightNeverHidesTheCementWorkerAtItsFoot) {
    start(1, false);
    const auto& crane = the<obj_tractor_tower_crane>();
    const Sprites& sprites = pilot.world().runtime().sprites();
    constexpr Vec2 foot{417, 535};
    constexpr double figure = 22; ///< his helmet and shoulders
    for (double angle = obj_tractor_tower_crane::min_angle; angle <= obj_tractor_tower_crane::max_angle;
         angle += 3)
        for (double turn = 0; turn < 360; turn += 45) {
            const Vec2 point = foot + polar(figure, turn);
            EXPECT_FALSE(sprites.hits(spr_tractor_crane_main, rotated(point - crane.position, -angle)))
                << "boom at " << angle;
        }
}

TEST_F(BulldozerSite, TheStickDrivesAtUpToFullSpeedAndLettingGoStopsAtOnce) {
    start(1);
    place({250, 300}, 0);
    push_stick(0, 8);
    pilot.step(10);
    EXPECT_NEAR(distance(dozer().position, {250, 300}), 0, 0.5) << "within the dead zone it stands";

    let_go();
    push_stick(0);
    pilot.step(10);
    const Vec2 before = dozer().position;
    pilot.step();
    EXPECT_NEAR(distance(before, dozer().position), 5.0 * 32 / 45, 0.05);

    // Pulled back, the wheels turn, but never more than 45 degrees from the body.
    let_go();
    push_stick(180);
    for (int frame = 0; frame < 30; ++frame) {
        pilot.step();
        EXPECT_LE(std::abs(angle_between(dozer().angle, dozer().wheel_direcrion)), 45 + 1e-9);
    }
    pilot.up(0);
    pilot.step();
    const Vec2 stopped = dozer().position;
    pilot.step(3);
    EXPECT_NEAR(distance(stopped, dozer().position), 0, 0.01);
}

TEST_F(BulldozerSite, TheFrontWheelsTurnOnlyWhileSteeringAndStayTurnedAtRest) {
    start(1);
    pilot.step(20);
    EXPECT_EQ(dozer().wheel_direcrion, 20) << "set at the start, with nobody at the stick";

    place({250, 300}, 0);
    push_stick(90);
    pilot.step(4);
    const double steered = dozer().wheel_direcrion;
    EXPECT_GT(angle_between(dozer().angle, steered), 10) << "turned toward the stick";

    let_go();
    pilot.step(30);
    EXPECT_EQ(dozer().wheel_direcrion, steered) << "left where the stick set them";
}

TEST_F(BulldozerSite, TheBladeScoopsThePileOnlyHeadOnAndTheTruckTakesOnlyAWholeLoad) {
    start(1);
    auto& pile = the<obj_tractor_target_rocks>();
    auto& truck = the<obj_tractor_truck>();

    // Sideways into the pile, and backing against it: nothing.
    for (const double heading : {90.0, 180.0}) {
        place(pile.position + Vec2{-100, 0}, heading);
        push_stick(heading == 90 ? 0 : 90);
        pilot.step(20);
        let_go();
    }
    EXPECT_EQ(pile.alpha, 1);
    EXPECT_FALSE(dozer().scooping());

    // Head on: fifty scooping frames empty it, at a third of the speed.
    place(pile.position + Vec2{-150, 0}, 0);
    push_stick(0);
    int scooping = 0;
    for (int frame = 0; frame < seconds(10) && !at_most(pile.alpha, 0); ++frame) {
        pilot.step();
        scooping += dozer().scooping();
    }
    EXPECT_EQ(scooping, 50);
    EXPECT_NEAR(dozer().alpha_cargo, 1, 1e-9);
    let_go();

    // Beside the truck, more than 40 degrees off: nothing; facing it: the load moves over in 50 frames.
    place(truck.position + Vec2{110, 60}, 90);
    pilot.step(20);
    EXPECT_EQ(truck.cargo_alpha, 0);
    place(truck.position + Vec2{120, 0}, 180);
    int frames = 1; // the placing step unloads already
    for (; frames < seconds(5) && !at_least(truck.cargo_alpha, 1); ++frames)
        pilot.step();
    EXPECT_EQ(frames, 50);
    const double y = truck.position.y;
    pilot.step();
    EXPECT_NEAR(y - truck.position.y, obj_tractor_truck::drive_off_speed, 1e-6);
    pilot.log.clear();
    ASSERT_TRUE(pilot.step_until([&] { return pilot.count_logged(scene, rm_tractor_minigame.name) > 0; },
                                 seconds(10)));
    pilot.step(3);
    EXPECT_EQ(pilot.count_logged(scene, rm_tractor_minigame.name), 1) << "the level ends once";
}

TEST_F(BulldozerSite, TheTruckTakesNothingWhileAnyOfThePileIsLeft) {
    start(1);
    auto& truck = the<obj_tractor_truck>();
    the<obj_tractor_target_rocks>().alpha = 0.4;
    dozer().alpha_cargo = 0.6;
    place(truck.position + Vec2{120, 0}, 180);
    pilot.step(60);
    EXPECT_EQ(truck.cargo_alpha, 0);
}

TEST_F(BulldozerSite, TheHornReachesTheDetectorsWhoseHearingMeetsItsCircle) {
    for (const auto& [apart, heard] : {std::pair{86.0 + 153, true}, {86.0 + 154, false}})
        EXPECT_EQ(hears_horn({0, 0}, {apart, 0}, 153), heard) << apart;

    start(0);
    auto& excavator = the<obj_tractor_exavator>();
    place(excavator.position + Vec2{0, 150}, 90);
    pilot.step(60);
    EXPECT_FALSE(excavator.is_hear_horn) << "the excavator never minds the bulldozer coming near";
    pilot.tap(the<obj_tractor_horn_btn>());
    pilot.step(100);
    EXPECT_TRUE(excavator.is_hear_horn);
    EXPECT_LT(excavator.box().bottom, 40);
}

TEST_F(BulldozerSite, EachWorkerHearsTheHornAsFarAsItsOwnRadius) {
    const auto hearing = [&]<typename Worker>(int layout, double radius) {
        start(layout);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<Worker>(); }, seconds(5)));
        EXPECT_EQ(the<Worker>().radius_to_hear_horn, radius) << typeid(Worker).name();
    };
    hearing.operator()<obj_tractor_human_standard_stay>(0, 180);
    hearing.operator()<obj_tractor_human_with_wheelbarrow>(0, 170);
    hearing.operator()<obj_tractor_human_hatch>(0, 150);
    hearing.operator()<obj_tractor_human_with_cement>(1, 180);
    hearing.operator()<obj_tractor_humans_with_beam>(1, 280);
    hearing.operator()<obj_tractor_human_hatch_lvl_2>(1, 148);
    hearing.operator()<obj_tractor_human_on_cran>(1, 180);
}

TEST_F(BulldozerSite, TheStandingWorkerFleesRoundThePropsAndWalksHomeOnceTheBulldozerIsFar) {
    start(0);
    auto& worker = the<obj_tractor_human_standard_stay>();
    const Vec2 home = worker.position;
    place(home + Vec2{-140, 0}, 0);
    pilot.step();
    ASSERT_EQ(worker.state, obj_tractor_human_standard_stay::State::run_away);
    const PathGrid& grid = *site_builder(pilot.world())->grid;
    for (double share = 0; share <= 1; share += 0.01) {
        const Vec2 point = worker.flight.at(share);
        const Vec2 cell =
            (point - obj_tractor_creation_controll::grid_corner) / obj_tractor_creation_controll::grid_cell;
        EXPECT_FALSE(grid.blocked(int(cell.x), int(cell.y))) << point.x << "," << point.y;
    }
    // Once the bulldozer is far off it walks home.
    place({120, 300}, 180);
    ASSERT_TRUE(pilot.step_until(
        [&] { return worker.state == obj_tractor_human_standard_stay::State::nothing; }, seconds(20)));
    EXPECT_NEAR(distance(worker.position, home), 0, 1);
}

TEST_F(BulldozerSite, TheCementWorkerDropsItsBagOnlyOnce) {
    start(1);
    auto& worker = the<obj_tractor_human_with_cement>();
    for (int flight = 0; flight < 2; ++flight) {
        place(worker.position + Vec2{-130, 0}, 0);
        pilot.step(2);
        place({120, 100}, 90);
        pilot.step_until([&] { return worker.state == obj_tractor_human_standard_stay::State::nothing; },
                         seconds(30));
    }
    EXPECT_EQ(pilot.world().count<obj_tractor_cement>(), 1);
    EXPECT_FALSE(worker.cement_in_hand);
}

TEST_F(BulldozerSite, TheCraneWorkerRunsForTwentyStepsAndRidesTheBoomIntoTheSand) {
    start(1);
    place(the<obj_tractor_human_on_cran>().position + Vec2{-200, -120}, 0);
    pilot.tap(the<obj_tractor_horn_btn>());
    int steps = 3; // the tap's own steps, the first of which is the press
    for (; steps < seconds(5) && pilot.world().exists<obj_tractor_human_on_cran>(); ++steps)
        pilot.step();
    EXPECT_EQ(steps, 21);
    pilot.log.clear();
    ASSERT_TRUE(pilot.step_until([&] { return pilot.count_logged(sound, "snd_human_jump_in_sand") > 0; },
                                 seconds(10)));
    pilot.step(seconds(10));
    EXPECT_EQ(pilot.count_logged(sound, "snd_human_jump_in_sand"), 1);
    EXPECT_NEAR(the<obj_tractor_tower_crane>().angle, obj_tractor_tower_crane::min_angle, 0.01);
}

TEST_F(BulldozerSite, TheBeamPairJumpsAsideAtMostOnceEachWay) {
    start(1);
    auto& pair = the<obj_tractor_humans_with_beam>();
    place({840, 300}, 90);
    int jumps = 0;
    bool jumping = false;
    const bool first_way = pair.walking_down;
    pilot.step_until(
        [&] {
            jumps += pair.now_jump && !jumping;
            jumping = pair.now_jump;
            pilot.tap(the<obj_tractor_horn_btn>());
            return pair.walking_down != first_way;
        },
        seconds(60));
    EXPECT_EQ(jumps, 1);
}

TEST_F(BulldozerSite, TheFirstSitesManholeWorkerWaitsWhileTheBulldozerIsByTheOtherManhole) {
    start(0);
    auto& worker = the<obj_tractor_human_hatch>();
    const auto* first =
        pilot.world().first<obj_tractor_hatch_hole>([](const auto& hole) { return hole.id_num == 1; });
    place(worker.position + Vec2{-120, 40}, 0);
    ASSERT_TRUE(pilot.step_until([&] { return worker.human_in_hatch; }, seconds(3)));
    place(first->position + Vec2{-120, 0}, 0);
    pilot.step(seconds(6));
    EXPECT_TRUE(worker.human_in_hatch);
    place({700, 500}, 0);
    ASSERT_TRUE(pilot.step_until([&] { return !worker.human_in_hatch; }, seconds(4)));
    EXPECT_NEAR(distance(worker.position, first->position + obj_tractor_human_hatch::out_of_hatch), 0, 1);
}

// At the horn the wheelbarrow's worker runs away from the bulldozer: down into the pipe when it is higher up
// the site than he is, off the top when it is not, and always into the pipe once he is low down the site.
// Off the top he stays away; in the pipe he stays in.
TEST_F(BulldozerSite, TheWheelbarrowsWorkerRunsFromTheHornAwayFromTheBulldozer) {
    using State = obj_tractor_human_with_wheelbarrow::State;
    const auto horn = [&] { pilot.tap(the<obj_tractor_horn_btn>()); };
    const auto worker = [&]() -> obj_tractor_human_with_wheelbarrow& {
        return the<obj_tractor_human_with_wheelbarrow>();
    };
    // Each bulldozer is beyond his fleeing distance but within earshot of where he has walked down to.
    const struct {
        double walked_to;
        Vec2 bulldozer;
        State way, end;
    } cases[] = {
        {250, {300, 100}, State::run_in_pipe, State::stay_in_pipe},
        {250, {560, 400}, State::run_away, State::nothing},
        {400, {580, 430}, State::run_in_pipe, State::stay_in_pipe},
    };
    for (const auto& run : cases) {
        start(0);
        ASSERT_TRUE(pilot.step_until([&] { return worker().position.y >= run.walked_to; }, seconds(10)));
        place(run.bulldozer, 0);
        const double apart = distance(worker().position, dozer().position);
        ASSERT_GT(apart, 135);
        ASSERT_LE(apart, obj_tractor::horn_distance + 170);
        horn();
        EXPECT_EQ(worker().state, run.way) << run.bulldozer.x << "," << run.bulldozer.y;
        ASSERT_TRUE(pilot.step_until([&] { return worker().state == run.end; }, seconds(10)));
        const Vec2 reached = worker().position;
        if (run.end == State::nothing)
            EXPECT_LT(reached.y, 0);
        else
            EXPECT_LT(distance(reached, {390, 420}), 40);

        // Sounded again, with the bulldozer well away, it leaves him where he went.
        place({150, 280}, 0);
        horn();
        pilot.step(seconds(10));
        EXPECT_EQ(worker().state, run.end);
        if (run.end == State::nothing)
            EXPECT_LT(worker().position.y, 0);
        else
            EXPECT_LE(worker().position.x, reached.x);
    }

    // Running off the top, he hears the horn again, once it has stopped sounding, from a bulldozer come up
    // above him, and turns for the pipe.
    start(0);
    ASSERT_TRUE(pilot.step_until([&] { return worker().position.y >= 370; }, seconds(10)));
    place({560, 430}, 0);
    horn();
    ASSERT_EQ(worker().state, State::run_away);
    pilot.step(seconds(1));
    place({300, 60}, 0);
    ASSERT_LT(dozer().position.y + 20, worker().position.y);
    horn();
    EXPECT_EQ(worker().state, State::run_in_pipe);
}

// Left pressed against the sand heap beside the truck, aiming through it at the pile's side, the model
// child must steer round the heap rather than push on for ever. (On the 4:3 view, where the home button's
// corner of cones stands well above that spot.)
class BulldozerOnFourByThree : public BulldozerSite {
protected:
    BulldozerOnFourByThree() : BulldozerSite({.display = {1024, 768}, .services_file = example_services()}) {}
};

TEST_F(BulldozerOnFourByThree, TheModelChildSteersRoundTheHeapThatCatchesTheBulldozer) {
    start(1, false);
    const Vec2 caught{788, 175};
    const double through_it = direction(caught, {540, 380});
    place(caught, through_it);
    push_stick(through_it);
    pilot.step(seconds(1));
    ASSERT_LT(distance(dozer().position, caught), 12) << "the heap holds a bulldozer pushed that way";
    let_go();
    EXPECT_TRUE(pilot.play(seconds(60), rm_new_menu));
}

class BulldozerToddler : public BulldozerSite, public testing::WithParamInterface<int> {
protected:
    BulldozerToddler() : BulldozerSite({.seed = std::uint64_t(GetParam())}) {}
};

TEST_P(BulldozerToddler, CanNeitherPushTheBulldozerOffTheSiteNorWedgeIt) {
    pilot.toddler_stays = true;
    for (const bool endless : {false, true}) {
        start(endless ? 0 : 1, endless);
        const Rect site = Rect::at({}, pilot.world().scene_size());
        const std::uint64_t visit = site_builder(pilot.world())->id();
        const Vec2 start_place = dozer().position;
        double furthest = 0;
        for (int burst = 0; burst < 20 && pilot.world().exists<obj_tractor>(); ++burst) {
            pilot.mash(60);
            if (const auto* bulldozer = pilot.world().first<obj_tractor>()) {
                EXPECT_TRUE(site.contains(bulldozer->position))
                    << bulldozer->position.x << "," << bulldozer->position.y;
                furthest = std::max(furthest, distance(start_place, bulldozer->position));
            }
        }
        EXPECT_GT(furthest, 100) << "the toddler drove it about";
        // The model child finishes the site from wherever the toddler left it.
        EXPECT_TRUE(pilot.play_until(
            [&] {
                const auto* builder = site_builder(pilot.world());
                return endless ? builder && builder->id() != visit : pilot.scene() == rm_new_menu;
            },
            seconds(180)))
            << endless;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BulldozerToddler, testing::Range(1, 9));

TEST_F(BulldozerSite, TheHintArrowShowsThreeSecondsInElevenAndTurnsToTheTruckOnceThePileIsGone) {
    start(1);
    const auto& builder = *site_builder(pilot.world());
    std::vector<std::int64_t> shown_at;
    std::vector<Vec2> pointed_at;
    bool showing = false;
    for (int frame = 0; frame < seconds(24); ++frame) {
        if (frame == seconds(12))
            the<obj_tractor_target_rocks>().alpha = 0;
        pilot.step();
        if (builder.hint() && !showing) {
            shown_at.push_back(frame);
            pointed_at.push_back(*builder.hint());
        }
        showing = builder.hint().has_value();
    }
    ASSERT_EQ(shown_at.size(), 2U);
    EXPECT_NEAR(shown_at[1] - shown_at[0], seconds(11), 1);
    EXPECT_EQ(pointed_at[0], the<obj_tractor_target_rocks>().position);
    EXPECT_EQ(pointed_at[1], the<obj_tractor_truck>().position);
}

TEST_F(BulldozerSite, WithTheSoundOffNoVoiceTheFirstReleaseBringsTheStickHandOnce) {
    pilot.go_to(rm_new_menu);
    state().sound = false;
    start(1, false);
    pilot.step(seconds(10));
    EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
    push_stick(0);
    pilot.step(5);
    let_go();
    int hands = 0;
    bool shown = false;
    for (int frame = 0; frame < seconds(30); ++frame) {
        pilot.step();
        hands += pilot.world().exists<obj_help_hand>() && !shown;
        shown = pilot.world().exists<obj_help_hand>();
    }
    EXPECT_EQ(hands, 1);
    EXPECT_EQ(pilot.count_logged(voice, "address_bulldozer"), 0);
}

} // namespace
