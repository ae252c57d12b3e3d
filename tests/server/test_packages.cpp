/*
 * Builds zip packages and WebP pictures as byte strings in memory. LevelFiles and SectionFiles
 * pair an XML description with the pictures it names, and SoundPackage passes one of these maps
 * through Zip. Webp runs the real encoder, while WebpClaiming and WebpOfJunk assemble the
 * container by hand from LittleEndian fields, so their headers can state sizes that no pixel data
 * backs.
 */
#include "server/test_packages.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <webp/encode.h>
#include <zip.h>

namespace lanternook {
namespace {

// Lowest byte first, as RIFF stores numbers: 22 in 4 bytes gives 16 00 00 00 in hexadecimal.
std::string LittleEndian(int value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index)
        bytes += static_cast<char>(value >> 8 * index);
    return bytes;
}

} // namespace

std::string Zip(const PackageFiles& files) {
    // The library writes nothing at all for an empty zip: this is the closing record alone.
    if (files.empty())
        return "PK\5\6" + std::string(18, '\0');

    zip_source_t* const memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* const archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    // zip_close gives up the archive's hold on the source. This second hold keeps the written
    // bytes readable until zip_source_free below.
    zip_source_keep(memory);
    for (const auto& [name, bytes] : files) {
        // The 0 after the size leaves ownership with `files`. The bytes are not copied and are
        // read in zip_close, so the map must live until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
    }
    zip_close(archive);

    zip_stat_t status;
    zip_source_stat(memory, &status);
    std::string zip(status.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, zip.data(), zip.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return zip;
}

std::string Webp(int width, int height) {
    const std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, 0xff);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &encoded);
    std::string webp(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return webp;
}

std::string WebpClaiming(int width, int height) {
    // Sides are stored less one. The chunk holds 4 + 3 + 3 = 10 bytes, and RIFF counts 4 + 8 + 10
    // = 22 after its own length.
    const std::string canvas = LittleEndian(0, 4) + LittleEndian(width - 1, 3) + LittleEndian(height - 1, 3);
    return "RIFF" + LittleEndian(22, 4) + "WEBPVP8X" + LittleEndian(10, 4) + canvas;
}

std::string WebpOfJunk(int width, int height) {
    constexpr char Signature = 0x2f;
    const std::string junk(16, '\xa5');
    // Each side less one takes 14 bits: 40 x 60 gives 39 | 59 << 14 = 966695. A width above 16384
    // would spill into the height.
    const std::string header = Signature + LittleEndian((width - 1) | (height - 1) << 14, 4);
    const std::string chunk = "VP8L" + LittleEndian(int(header.size() + junk.size()), 4) + header + junk;
    return "RIFF" + LittleEndian(int(4 + chunk.size()), 4) + "WEBP" + chunk;
}

PackageFiles LevelFiles(const std::string& name) {
    const std::string level = fmt::format(R"(<Level name="{}" isDaily="false" levelCatType="DISAPPEARED">
  <Picture image="picture.webp" pixelsPerUnit="10">
    <Cat image="cat.webp" at="-1,2" full="cat.webp" fullAt="-1,1.5" fullPixelsPerUnit="20" rotation="15"/>
    <Part name="Boat+H+1+4+yoyo+" image="cat.webp" at="0,-2.5"/>
    <Cat image="cat.webp" at="1,0" full="cat.webp"/>
    <Obstacle at="1,1" size="2,1"/>
  </Picture>
</Level>)",
                                          name);
    return {{name + ".xml", level}, {"picture.webp", Webp(40, 60)}, {"cat.webp", Webp(10, 10)}};
}

PackageFiles SectionFiles(const std::string& name) {
    const std::string section = fmt::format(R"(<Section name="{0}" sectionId="3" image="cat.webp" holderSize="700,710">
  <Localization language="English" header="{0} header" info="{0} info" objectiveName="{0} objective"/>
  <Localization language="German" header="{0} Titel" info="{0} Text" objectiveName="{0} Ziel"/>
</Section>)",
                                            name);
    return {{name + ".xml", section}, {"cat.webp", Webp(10, 10)}};
}

// Any name that does not start with a lower-case "section" gives a level.
std::string SoundPackage(const std::string& name) {
    return Zip(name.starts_with("section") ? SectionFiles(name) : LevelFiles(name));
}

} // namespace lanternook
