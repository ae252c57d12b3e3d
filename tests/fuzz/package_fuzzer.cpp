// Feeds the package reader whatever the fuzzer invents. scripts/fuzz builds and runs it.

#include "engine/assets/content.h"
#include "engine/render/texture.h"
#include "game/levels/content/content_template.h"
#include "server/test_packages.h"

#include <fstream>

namespace lanternook {
namespace {

// About a million pixels, as in 1024 by 1024. Larger pictures are still parsed but not decoded,
// which would slow the fuzzer down.
constexpr float MostPixelsWorthDecoding = 1 << 20;

const std::map<std::string, PackageFiles>& Samples() {
    static const std::map<std::string, PackageFiles> samples{{"7", LevelFiles("7")},
                                                             {"section_3", SectionFiles("section_3")}};
    return samples;
}

// A ContentError is the proper answer to a bad package and is swallowed; any other exception or a
// crash escapes and is reported by the fuzzer.
void Open(const std::string& name, const std::string& zip) {
    try {
        const ContentTemplate content = ContentTemplate::Read(name, zip);
        const Sprite cat = content.level ? content.level->cats.at(0).image : content.section->catHeroImage;
        if (cat.pixels.Width() * cat.pixels.Height() <= MostPixelsWorthDecoding)
            cat.texture->Decode();
    } catch (const ContentError&) {
    }
}

// A zip's checksums would turn away nearly every mutation, so a template or a picture is packed soundly first.
void Try(const std::string& input) {
    // The files are copied for each input, so one mutation cannot leak into the next. Every input
    // is tried both as a level and as a section, and one that is neither markup nor a picture goes
    // in as the zip itself.
    for (auto [name, files] : Samples()) {
        if (input.starts_with("<"))
            files[name + ".xml"] = input;
        else if (input.starts_with("RIFF"))
            files["cat.webp"] = input;
        else
            files.clear();
        Open(name, files.empty() ? input : Zip(files));
    }
}

void WriteSeeds(const std::filesystem::path& corpus) {
    for (const auto& [name, files] : Samples()) {
        std::ofstream(corpus / name, std::ios::binary) << Zip(files);
        for (const auto& [fileName, bytes] : files)
            std::ofstream(corpus / fileName, std::ios::binary) << bytes;
    }
    // Claims 64 million pixels, which is past the decoding limit.
    std::ofstream(corpus / "canvas.webp", std::ios::binary) << WebpClaiming(8000, 8000);
}

} // namespace
} // namespace lanternook

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lanternook::WriteSeeds("corpus");
    return 0;
}

// Built from a pointer range, so zero bytes inside the input are kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    lanternook::Try({bytes, bytes + size});
    return 0;
}
