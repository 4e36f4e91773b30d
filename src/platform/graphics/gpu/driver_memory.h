// What the software driver holds that the game can give back.
#pragma once

/// The driver's shader compiler is a large library whose code is read in as it runs, and stays counted
/// as ours long after: once a scene's shaders are made, its pages are let go. They stay in the system's
/// file cache, and come back at little cost when the next scene's shaders are made.
void let_shader_compiler_code_go();
