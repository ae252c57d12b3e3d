/*
 * Tests which jobs the bakery runs again, which outputs it removes and what a failed job leaves
 * behind, then that packages and lossless WebP images come back as they were written.
 */
#include "bake/common/bakery.h"
#include "bake/common/image_formats.h"
#include "bake/common/package.h"
#include "bake/scratch_folder.h"

#include <atomic>
#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct BakeryTest : testing::Test {
    // The stamp covers the file's name and its text, so a change to either makes the job stale.
    // Each real run raises `runs`, which is how the tests tell a run from a skip.
    Job Writes(const std::string& name, const std::string& file, const std::string& text) {
        return {name, Stamp().With(file).With(text), [this, file, text] {
                    ++runs;
                    return std::vector<Output>{{file, text}};
                }};
    }

    ScratchFolder folder;
    Bakery bakery{.to = folder / "out", .threads = 3};
    // Atomic because jobs may raise it from several threads at once.
    std::atomic<int> runs = 0;
};

TEST_F(BakeryTest, RunsOnlyWhatChangedOrWentMissing) {
    bakery.Run("step", {Writes("a", "a", "1"), Writes("b", "deep/b b", "1"), Writes("c", "c", "1")});
    remove(bakery.to / "c");
    // Forgets the three runs of the first bake. Of the second, "a" has new text and "c" has lost
    // its file, while "b" is unchanged: two runs.
    runs = 0;

    bakery.Run("step", {Writes("a", "a", "2"), Writes("b", "deep/b b", "1"), Writes("c", "c", "1")});

    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ReadFile(bakery.to / "a"), "2");
    EXPECT_EQ(ReadFile(bakery.to / "c"), "1");
}

TEST_F(BakeryTest, RemovesWhatItsOwnStepNoLongerMakes) {
    bakery.Run("other", {Writes("kept", "kept", "1")});
    bakery.Run("step", {Writes("gone", "gone", "1"), Writes("moved", "old", "1")});

    // "gone" is no longer a job and "moved" now writes elsewhere, so both old files must go;
    // "kept" belongs to another step and stays.
    bakery.Run("step", {Writes("moved", "new", "1")});

    EXPECT_THAT(FilesIn(bakery.to, ""), testing::ElementsAre(bakery.to / "kept", bakery.to / "new"));
}

TEST_F(BakeryTest, AFailedJobIsNamedAndTriedAgainWhileFinishedOnesAreKept) {
    // With one thread "a" is finished before "broken" throws. The second call skips "a" and fails
    // again, so `runs` stays at 1.
    bakery.threads = 1;
    const Job failing{"broken", {}, []() -> std::vector<Output> { throw std::runtime_error("no ink"); }};
    const auto run = [&] { bakery.Run("step", {Writes("a", "a", "1"), failing}); };

    EXPECT_THAT(run, ThrowsMessage<std::runtime_error>(HasSubstr("broken: no ink")));
    EXPECT_ANY_THROW(run());
    EXPECT_EQ(runs, 1);
}

TEST(Package, ReadsBackAsWritten) {
    const ScratchFolder folder;
    // The length is given because the bytes begin with a zero, which would otherwise end the
    // string at once.
    const PackageFiles files{{"12.xml", "<Level/>"}, {"picture.webp", std::string("\0\1\2", 3)}};

    const Output package = MakePackage("12", Delivery::Served, files);
    WriteFile(folder / package.path, package.bytes);

    EXPECT_EQ(ReadPackage(folder / "served/development/Android/12"), files);
}

TEST(Image, KeepsTranslucentColoursThroughLosslessWebP) {
    Image image(4, 3);
    image.Row(1)[1] = 0x80804000;
    image.Row(2)[2] = 0xff123456;

    const Image decoded = DecodeWebP(EncodeWebP(image, {.isLossless = true}));

    EXPECT_EQ(decoded.VisibleBounds(), (PixelRect{1, 1, 2, 2}));
    EXPECT_EQ(decoded.Row(1)[1], 0x80804000);
    EXPECT_EQ(decoded.Row(2)[2], 0xff123456);
}

} // namespace
} // namespace bake
