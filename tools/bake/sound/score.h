#pragma once

#include "bake/sound/instruments.h"

namespace bake {

struct Note {
    const Instrument* instrument;
    double start;
    Tone tone;
    double level;
    /// From -1 (left) to 1 (right).
    double pan;
};

/// One sound or piece of music, as docs/sound.md describes it. Times are in seconds.
struct Score {
    std::vector<Note> notes;
    /// The length of an effect, which fades out there, or of one round of a loop.
    double seconds = 0;
    bool isLoop = false;
    /// The level of its loudest moment, in decibels below full scale.
    double loudness = -17;
    /// How much of the room is heard, from 0 to 1.
    double room = 0.2;
};

/// Throws on a mistake, naming its line.
Score ParseScore(const std::string& text);

} // namespace bake
