// The bake's jobs for all that is heard. Each is labelled with the name of the sound that it makes.
#pragma once

#include "core/content.h"
#include "core/job.h"

namespace bake {

/// A job for each sound of the ".sound" and ".abc" files.
std::vector<Job> plan_sounds(const Content& content);

/// A job for each cue in each language, labelled "voiceover/GROUP/LANGUAGE/CUE".
std::vector<Job> plan_voices(const Content& content);

} // namespace bake
