/*
 * Parses the text of a score line by line into timed notes. A voice line sets up an instrument and
 * its step length, and later lines that start with the voice's name add steps to it. Each voice
 * keeps its own clock, so voices written one after another still sound together. The score as a
 * whole is checked once all lines are read.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <sstream>

namespace bake {
namespace {

constexpr double SoftLevel = 0.55;

/// "C4" is middle C, 60.
double PitchOf(std::string_view name) {
    // The place of a letter is its semitone above C, with gaps for the sharps: G is at 7.
    constexpr std::string_view Scale = "C D EF G A B";
    const std::size_t degree = name.empty() ? std::string_view::npos : Scale.find(name.front());
    const bool isSharp = name.size() == 3 && name[1] == '#';
    if (degree == std::string_view::npos || (name.size() != 2 && !isSharp) || !std::isdigit(name.back())) {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    }
    // "C#4" gives 0 + 1 + 12 * 5 = 61.
    return static_cast<double>(degree) + (isSharp ? 1 : 0) + 12 * (name.back() - '0' + 1);
}

template <typename Value>
Value Next(std::istream& words) {
    Value value{};
    if (!(words >> value)) {
        throw std::runtime_error("a value is missing");
    }
    return value;
}

class ScoreReader {
public:
    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) {
            return;
        }
        // Settings are matched before voices, so a voice called "room" could be declared but not
        // played.
        if (first == "length" || first == "loop") {
            _score.seconds = Next<double>(words);
            _score.isLoop = first == "loop";
        } else if (first == "loudness") {
            _score.loudness = Next<double>(words);
        } else if (first == "room") {
            _score.room = Next<double>(words);
        } else if (first == "voice") {
            ReadVoice(words);
        } else if (const auto voice = _voices.find(first); voice != _voices.end()) {
            for (std::string step; words >> step;) {
                ReadStep(voice->second, step);
            }
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is neither a setting nor a voice", first));
        }
    }

    Score Finish() const {
        if (_score.notes.empty() || _score.seconds <= 0) {
            throw std::runtime_error("a score needs notes, and a length or a loop");
        }
        // Half a step allows for a step length that was rounded.
        for (const auto& [name, voice] : _voices) {
            // With steps of 0.33 s, a loop of 8 s may hold 24 of them, 7.92 s, but not 23, which
            // fall 0.41 s short.
            if (_score.isLoop && std::abs(voice.time - _score.seconds) > voice.step / 2) {
                throw std::runtime_error(fmt::format("{} lasts {:.2f} s, which is not the loop", name, voice.time));
            }
        }
        return _score;
    }

private:
    struct Voice {
        const Instrument* instrument;
        double step;
        double level;
        double pan = 0;
        double time = 0;
        /// The notes that a "-" would lengthen.
        std::vector<std::size_t> sounding;
    };

    void ReadVoice(std::istream& words) {
        Voice& voice = _voices[Next<std::string>(words)];
        // Declaring a name again restarts it at time 0 and in the centre, while its earlier notes
        // stay in the score.
        voice = {&InstrumentNamed(Next<std::string>(words)), Next<double>(words), Next<double>(words)};
        words >> voice.pan;
    }

    // A "|" takes no time. Other steps move the clock on: "-" holds the last notes, "C4+E4" starts
    // two at once, and "." is a rest, after which a "-" has nothing to lengthen.
    void ReadStep(Voice& voice, const std::string& step) {
        if (step == "|") {
            return;
        }
        if (step == "-") {
            for (const std::size_t index : voice.sounding) {
                _score.notes[index].tone.seconds += voice.step;
            }
        } else {
            voice.sounding.clear();
            std::istringstream chord(step == "." ? "" : step);
            for (std::string note; std::getline(chord, note, '+');) {
                StartNote(voice, note);
            }
        }
        voice.time += voice.step;
    }

    // Takes "A4>C5'" apart from its end: the soft mark has to go before the end pitch is parsed.
    void StartNote(Voice& voice, std::string_view text) {
        const bool isSoft = text.ends_with('\'');
        text.remove_suffix(isSoft ? 1 : 0);
        const std::size_t slide = text.find('>');
        const double pitch = PitchOf(text.substr(0, slide));
        const double endPitch = slide == std::string_view::npos ? pitch : PitchOf(text.substr(slide + 1));

        // The size before the note is added is the index it will have. An index stays valid when
        // the vector grows, which a pointer would not.
        voice.sounding.push_back(_score.notes.size());
        const double level = voice.level * (isSoft ? SoftLevel : 1);
        _score.notes.push_back({voice.instrument, voice.time, {pitch, endPitch, voice.step}, level, voice.pan});
    }

    Score _score;
    std::map<std::string, Voice> _voices;
};

} // namespace

Score ParseScore(const std::string& text) {
    ScoreReader reader;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            reader.ReadLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return reader.Finish();
}

} // namespace bake
