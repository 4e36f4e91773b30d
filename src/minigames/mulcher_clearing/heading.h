// How the clearing's mulcher turns: in whole steps, towards a direction, the short way round.
#pragma once

/// Brings a heading into [0, 360) by one turn added or removed.
double wrap_heading(double heading);

/// One step of `step` degrees from `heading` towards `direction`, the short way round; within a step of the
/// direction it stays. Both are taken as they come, so a heading far outside [0, 360) turns the long way.
double turn_toward(double heading, double direction, double step);

/// The direction rounded down to a multiple of `step` degrees.
double snapped(double direction, double step);
