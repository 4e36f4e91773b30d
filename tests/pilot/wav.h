// Recordings as files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// `samples` are interleaved stereo.
bool save_wav(const std::string& file, const std::vector<std::int16_t>& samples, int sample_rate);
