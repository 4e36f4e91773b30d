// The dated milestones of the parents' roadmap.
#pragma once

class Game;

/// Makes the labels that stand on the backdrop's four signboards.
void create_milestones(Game& game);
