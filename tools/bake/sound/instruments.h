#pragma once

#include "bake/sound/audio.h"

#include <string_view>

namespace bake {

/// A sound made of sine partials that each die away at their own pace, as those of a bar, tine or string do.
struct Instrument {
    struct Partial {
        double ratio;
        double level;
        /// Seconds to fall to 1/e at A4. Higher notes die sooner.
        double decay;
    };

    std::vector<Partial> partials;
    double attack = 0.003;
    /// Seconds to fall to 1/e once the note is over; 0 lets it ring on.
    double release = 0;
    /// Semitones by which a note starts flat.
    double scoop = 0;
    /// The level of the band of noise round the pitch, which swells and fades over the length of the note.
    double breath = 0;
};

/// Throws if there is none of that name.
const Instrument& InstrumentNamed(std::string_view name);

/// A note as an instrument needs it. Pitches are in semitones, with middle C at 60.
struct Tone {
    double pitch;
    /// Where the pitch has slid to when the note is over.
    double endPitch;
    double seconds;
};

/// The tone from its start until it has died away.
Samples Play(const Instrument& instrument, Tone tone);

} // namespace bake
