// Placing things by eye.
#pragma once

class Entity;

/// Call it every step: an arrow key moves the entity by 1, or by 10 with Shift, and prints where it is.
void move_object_with_keyboard(Entity* entity);
