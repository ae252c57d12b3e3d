#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/packages/package_archive.h"
#include "files/print.h"
#include "soak/players.h"
#include "soak/trial.h"

#include <chrono>
#include <functional>
#include <thread>

#include <httplib.h>
#include <zip.h>

namespace lanternook {
namespace {

/// A level whose package is refused costs no more than a sound one: under 400 MB, with every level's picture drawn. The
/// address sanitizer more than doubles what a sound level takes.
#ifdef __SANITIZE_ADDRESS__
constexpr std::uint64_t MostMegabytes = 900;
#else
constexpr std::uint64_t MostMegabytes = 400;
#endif
constexpr TrialLimits Limits{.time = std::chrono::seconds(240), .bytes = MostMegabytes << 20};
/// The player stands on the first of two levels whose packages are crafted, and which the content server has.
constexpr int FirstCraftedOrder = 16;
constexpr int CraftedLevels = 2;
/// Levels of later orders, put at the player's order and the next, whose own built-in levels stay sound.
constexpr const char* CraftedIds[] = {"30", "26"};
constexpr const char* PackageFolder = "served/development/Android";

/// What the content server sends for a crafted level: a body, so many bytes of junk, or junk that never ends. Junk is
/// made as it is sent, so that the server's memory does not count as the game's.
struct CraftedAnswer {
    std::string body;
    std::size_t junkBytes = 0;
    bool isEndless = false;
};

/// One way a content server could answer for a level's package, and how the answer is made from the sound package.
struct CraftedCase {
    std::string name;
    std::function<CraftedAnswer(const std::string& level)> answer;
};

std::string LittleEndian(std::uint32_t value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index)
        bytes += static_cast<char>(value >> 8 * index);
    return bytes;
}

std::string Riff(const std::string& chunk) {
    const std::string padded = chunk.size() % 2 == 0 ? chunk : chunk + '\0';
    return "RIFF" + LittleEndian(std::uint32_t(4 + padded.size()), 4) + "WEBP" + padded;
}

std::string LosslessChunk(const std::string& data) {
    return "VP8L" + LittleEndian(std::uint32_t(data.size()), 4) + data;
}

/// The header of a lossless picture, then bytes that are no picture's data.
std::string JunkWebp(int width, int height) {
    const std::uint32_t size = std::uint32_t(width - 1) | std::uint32_t(height - 1) << 14;
    return Riff(LosslessChunk('\x2f' + LittleEndian(size, 4) + std::string(16, '\xa5')));
}

/// A sound lossless picture of one colour, in 32 bytes whatever its size: every pixel is the only symbol of each code,
/// and takes no bits at all.
std::string OneColourWebp(int width, int height) {
    std::vector<bool> bits;
    const auto put = [&bits](std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit)
            bits.push_back((value >> bit & 1) != 0);
    };
    put(0x2f, 8);
    put(width - 1, 14);
    put(height - 1, 14);
    // No alpha, version 0, no transform, no colour cache, no meta codes.
    put(0, 7);
    // Green, red, blue and alpha: one eight-bit symbol each. Distance: one one-bit symbol.
    for (const std::uint32_t symbol : {0x80, 0x80, 0x80, 0xff})
        put(1 | 1 << 2 | symbol << 3, 11);
    put(1, 4);
    std::string data((bits.size() + 7) / 8, '\0');
    for (std::size_t bit = 0; bit < bits.size(); ++bit)
        data[bit / 8] = static_cast<char>(data[bit / 8] | bits[bit] << bit % 8);
    return Riff(LosslessChunk(data));
}

std::string SoundPackage(const std::string& level) {
    return Content::Read(std::filesystem::path(PackageFolder) / level);
}

std::string Zip(const std::map<std::string, std::string>& files) {
    zip_source_t* const memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* const archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    zip_source_keep(memory);
    for (const auto& [name, bytes] : files)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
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

/// The level's own package with its picture replaced.
CraftedAnswer WithPicture(const std::string& level, const std::string& picture) {
    std::map<std::string, std::string> files = Unzip(SoundPackage(level));
    files["picture.webp"] = picture;
    return {Zip(files)};
}

std::vector<CraftedCase> AllCases() {
    const auto picture = [](std::string webp) {
        return [webp](const std::string& level) { return WithPicture(level, webp); };
    };
    return {
        // The table's own check: the content server and the levels as they should be.
        {"the level's own package", [](const std::string& level) { return CraftedAnswer{SoundPackage(level)}; }},
        {"a picture whose header claims 8000 x 8000 and whose data is junk", picture(JunkWebp(8000, 8000))},
        {"a picture of the game's own size whose data is junk", picture(JunkWebp(2500, 4200))},
        {"a sound picture of 8192 x 7882 in 32 bytes", picture(OneColourWebp(8192, 7882))},
        {"a picture cut in half",
         [](const std::string& level) {
             const std::string webp = Unzip(SoundPackage(level)).at("picture.webp");
             return WithPicture(level, webp.substr(0, webp.size() / 2));
         }},
        // What follows is refused before any picture is read.
        {"a damaged archive",
         [](const std::string& level) {
             std::string zip = SoundPackage(level);
             for (std::size_t at = zip.size() / 3; at < zip.size() / 3 + 64; ++at)
                 zip[at] = static_cast<char>(~zip[at]);
             return CraftedAnswer{zip};
         }},
        {"a body of 31 MB", [](const std::string&) { return CraftedAnswer{.junkBytes = 31 << 20}; }},
        {"a body that never ends", [](const std::string&) { return CraftedAnswer{.isEndless = true}; }},
    };
}

/// Serves the game's own packages, and the crafted answer for the crafted levels.
class ContentServer {
public:
    explicit ContentServer(const CraftedCase& crafted) {
        for (const char* const level : CraftedIds)
            _answers[level] = crafted.answer(level);
        _http.Get("/development/Android/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request.matches[1], response);
        });
        _address = Format("http://127.0.0.1:{}/", _http.bind_to_any_port("127.0.0.1"));
        _listener = std::jthread([this] { _http.listen_after_bind(); });
        while (!_http.is_running())
            std::this_thread::yield();
    }

    ~ContentServer() { _http.stop(); }

    const std::string& Address() const { return _address; }

private:
    void Answer(const std::string& name, httplib::Response& response) const {
        if (const auto crafted = _answers.find(name); crafted != _answers.end()) {
            if (crafted->second.isEndless)
                response.set_chunked_content_provider("application/zip", [](std::size_t, httplib::DataSink& sink) {
                    const std::string block(64 << 10, 'z');
                    return sink.write(block.data(), block.size());
                });
            else if (const std::size_t bytes = crafted->second.junkBytes)
                response.set_content_provider(bytes, "application/zip",
                                              [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                                  const std::string block(std::min<std::size_t>(length, 64 << 10), 'z');
                                                  return sink.write(block.data(), block.size());
                                              });
            else
                response.set_content(crafted->second.body, "application/zip");
        } else if (IsPlainName(name) && std::filesystem::is_regular_file(Content::Path(PackageFolder) / name)) {
            response.set_content(SoundPackage(name), "application/zip");
        } else {
            response.status = 404;
        }
    }

    std::map<std::string, CraftedAnswer> _answers;
    httplib::Server _http;
    std::string _address;
    std::jthread _listener;
};

/// The shipped sections, with the crafted levels at the player's order and the next.
Json::Map RemoteWithCraftedLevels() {
    Json::Map remote = Json::Parse(Content::Read("remote_config.json")).Members();
    Json::Map sections = remote["section_parameters"].Members();
    int order = 0;
    for (int section = 1; sections.Find(std::to_string(section)); ++section) {
        Json& spoiled = sections[std::to_string(section)];
        std::vector<std::string> levels = Split(spoiled["levels"].AsString(), ',');
        for (std::string& level : levels)
            if (const int crafted = ++order - FirstCraftedOrder; crafted >= 0 && crafted < CraftedLevels)
                level = CraftedIds[crafted];
        spoiled.Set("levels", Join(levels, ","));
    }
    remote["section_parameters"] = std::move(sections);
    return remote;
}

} // namespace

int PlayCraftedPackages(std::uint64_t seed, int slice, int jobs) {
    const std::vector<CraftedCase> all = AllCases();
    const std::vector<std::size_t> chosen = ChosenCases(all.size(), seed, slice);
    std::vector<std::string> names;
    for (const std::size_t index : chosen)
        names.push_back(all[index].name);
    const auto play = [&](std::size_t trial) {
        const std::size_t index = chosen[trial];
        const ContentServer server(all[index]);
        PlayTrial({.remote = RemoteWithCraftedLevels(),
                   .prefs = PlayerAt(FirstCraftedOrder),
                   .serverUrl = server.Address(),
                   .drawsLevels = true},
                  seed + index);
    };
    const TrialsOutcome outcome = PlayTrials(names, play, jobs, Limits);
    Print(stdout, "The most that one case took: {} MB of memory, {:.0f} s\n", outcome.mostBytes >> 20,
          std::chrono::duration<double>(outcome.longest).count());
    Print(stdout, "{} of {} cases, {} did not reach a kept win\n", chosen.size(), all.size(), outcome.failed);
    return outcome.failed;
}

} // namespace lanternook
