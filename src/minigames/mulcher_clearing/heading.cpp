/*
 * Steps a heading round the circle in degrees; turn_toward may return a value outside [0, 360),
 * which wrap_heading brings back.
 */
#include "minigames/mulcher_clearing/heading.h"

#include <cmath>

double wrap_heading(double heading) {
    if (heading < 0)
        return heading + 360;
    if (heading >= 360)
        return heading - 360;
    return heading;
}

double turn_toward(double heading, double direction, double step) {
    const double d = direction - heading;
    if (d > step && d <= 180)
        return heading + step;
    if (d > 180)
        return heading - step;
    if (d >= -180 && d < -step)
        return heading - step;
    // From 350 towards 10 the difference is -340, so the step goes up through 360.
    if (d < -180)
        return heading + step;
    return heading;
}

double snapped(double direction, double step) {
    return std::floor(direction / step) * step;
}
