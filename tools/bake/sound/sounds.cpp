/*
 * Makes one job per score, stamped with the sound code and the score file, and runs them together.
 */
#include "bake/sound/sounds.h"

#include "bake/sound/mixer.h"

namespace bake {

void BakeSounds(const Bakery& bakery) {
    const Stamp code = Stamp::OfCode({"sound"});
    std::vector<Job> jobs;
    for (const Path& file : FilesIn(bakery.from / "sound", ".score")) {
        // Copies the path, since jobs are run after the loop.
        const auto make = [file] {
            const Path wav = "audio" / file.filename().replace_extension(".wav");
            return std::vector<Output>{{wav, EncodeWav(Perform(ParseScore(ReadFile(file))))}};
        };
        jobs.push_back({file.filename(), code.WithFiles({file}), make});
    }
    bakery.Run("sounds", jobs);
}

} // namespace bake
