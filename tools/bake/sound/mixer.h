#pragma once

#include "bake/sound/score.h"

namespace bake {

/// Plays a score in a small warm room and brings it to its loudness, or as near as it can without clipping. An effect
/// is mono and ends in silence. A loop is stereo, and what rings past its end is heard at its start.
Audio Perform(const Score& score);

} // namespace bake
