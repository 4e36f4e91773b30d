/*
 * Sends an EdgeSlide panel back and forth between two x positions and checks where it comes to
 * rest. The panel does not own its position: the caller keeps x and passes it to each call, so one
 * x has to go with one panel throughout. Short strings script the requests and the pauses between
 * them.
 */
#include "frame/motion/edge_slide.h"

#include "assets/frame/motion.h"

#include <gmock/gmock.h>

namespace {

constexpr double out_x = -150;
constexpr double in_x = 60;

/// `i` and `o` ask the panel in and out, a digit lets that many frames pass.
double settled_after(std::string_view requests) {
    EdgeSlide panel(crv_ease, 0.1, out_x, in_x);
    double x = out_x;
    for (const char request : requests) {
        // "i9o1i3o" asks in, waits 9 frames, asks out, waits 1, asks in, waits 3 and asks out, so
        // two of its slides are turned round almost at once.
        if (request == 'i')
            panel.slide_in(x);
        else if (request == 'o')
            panel.slide_out(x);
        else
            for (int frame = 0; frame < request - '0'; ++frame)
                panel.step(x);
    }
    // The limit of 100 frames lets a panel that never settles fail the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 100 && panel.moving(); ++frame)
        panel.step(x);
    EXPECT_FALSE(panel.moving()) << requests;
    return x;
}

TEST(EdgeSlide, EveryRunOfRequestsEndsExactlyOnTheLastPlaceAskedFor) {
    for (const auto& [requests, place] : {std::pair{"i", in_x},
                                          {"ii", in_x},
                                          {"i5i", in_x},
                                          {"i9i9i", in_x},
                                          {"o", out_x},
                                          {"i5o", out_x},
                                          {"i9o1i3o", out_x},
                                          {"i9o9i9", in_x}})
        EXPECT_EQ(settled_after(requests), place) << requests;
}

TEST(EdgeSlide, APanelAtRestWhereItIsSentStaysAtRest) {
    EdgeSlide panel(crv_ease, 0.1, out_x, in_x);
    double x = in_x;
    EXPECT_TRUE(panel.stands_in(x));
    panel.slide_in(x);
    // Being sent to where it already stands starts no slide.
    EXPECT_FALSE(panel.moving());
    panel.slide_out(x);
    // The direction changes with the request itself, before a single step has been taken.
    EXPECT_TRUE(panel.heading_out());
    EXPECT_FALSE(panel.stands_in(x));
}

} // namespace
