/*
 * Drives section loading against a scripted main server and its fallback, and checks which names
 * are requested, what the sections then hold and which callbacks are heard. Each test builds the
 * sections before it asks for any, and lets the work proceed with Wait or Frame. TakeRequests
 * empties the record as it reads it, so an expectation covers only what was asked since the
 * previous call.
 */
#include "engine/text/localization.h"
#include "game/levels/events/level_events.h"
#include "server/delivery_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Sections = SectionManager;

class SectionDeliveryTest : public DeliveryTest {
protected:
    // The level is stored before the event is fired, because the level decides what is fetched:
    // with 16 the current section is section_5.
    void StartAt(int order) {
        BuildSections();
        Prefs::SetLevel(order);
        GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
        Wait(1);
    }
};

TEST_F(SectionDeliveryTest, ReachedSectionsAreFilledAndFollowTheLanguage) {
    Tuning().TotalEpicCatCount = 1;
    StartAt(16);
    // The third section belongs with the game, but is missing from it.
    EXPECT_THAT(_main.TakeRequests(), UnorderedElementsAre("section_3", "section_5", "sectionepic_0"));
    EXPECT_EQ(Sections::GetCurrentSection()->catHeaderString, "section_5 header");
    EXPECT_EQ(Sections::GetCurrentSection()->catHolderSizeDelta, (Vec2{700, 710}));
    // This lookup counts from 0 and the names from 1, so 5 means section_6, which was not among
    // the requests.
    EXPECT_FALSE(Sections::GetSectionWithSectionId(5)->catImage);

    const auto updates = Record<SectionInfoUpdatedEvent>();
    Localization::Select(Locale::German);
    Sections::SetLanguageChangeSectionsInfo();
    Frame();
    EXPECT_EQ(updates->size(), 5);
    EXPECT_EQ(Sections::GetEpicSectionWithSectionOrder(0)->catInfoString, "sectionepic_0 Text");
    Localization::Select(Locale::French);
    Sections::SetLanguageChangeSectionsInfo();
    EXPECT_EQ(Sections::GetSectionWithSectionId(0)->SectionObjectiveName, "section_1 objective");
    // Both changes of language have to be met from what was already delivered, without another
    // request.
    EXPECT_THAT(_main.TakeRequests(), IsEmpty());
}

TEST_F(SectionDeliveryTest, ALevelFetchesTheSectionsAheadIntoTheLegendaryRange) {
    StartAt(46);
    // Drops the requests made at the start, so that the next check sees only those the created
    // level causes.
    _main.TakeRequests();
    GlobalBus().Fire<LevelCreatedEvent>({});
    Wait(0.1f);
    // Three sections are asked for, and the names run on from section_12 to section_10001.
    EXPECT_THAT(_main.TakeRequests(), UnorderedElementsAre("section_12", "section_10001", "section_10002"));

    Prefs::SetLevel(106);
    GlobalBus().Fire<LevelCreatedEvent>({});
    Wait(0.1f);
    EXPECT_THAT(_main.TakeRequests(), UnorderedElementsAre("section_10003", "section_10004", "section_10005"));
}

TEST_F(SectionDeliveryTest, NobodyIsLeftWaitingForASectionThatCannotCome) {
    _main.Always({.status = 404});
    StartAt(1);
    // The first two numbers belong to no section, while the third section exists and is answered
    // with 404. Each must end in its failure callback, heard in the order of the calls.
    Sections::LoadSectionInfo(13, Say("loaded"), Say("no such section"));
    Sections::LoadLegendarySectionInfo(11, Say("loaded"), Say("no such legend"));
    Sections::LoadSectionInfo(5, Say("loaded"), Say("not served"));
    Wait(0.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("no such section", "no such legend", "not served"));
    // Without this check the comparison below would also pass if both sprites were null.
    ASSERT_TRUE(Sections::UnknownCatSprite());
    EXPECT_EQ(Sections::GetSectionWithSectionId(4)->catImage, Sections::UnknownCatSprite());
}

TEST_F(SectionDeliveryTest, ASectionIsAskedForAgainOnlyAfterTheNetworkKeptItBack) {
    // Both servers fail here with a status that says nothing about whether the section exists, so
    // it shows the placeholder and may be asked for again.
    _main.Always({.status = 500});
    _fallback.Always({.status = 503});
    StartAt(16);
    const SectionPtr pip = Sections::GetCurrentSection();
    ASSERT_EQ(pip->catImage, Sections::UnknownCatSprite());
    _main.TakeRequests();

    // A network's login page is no word of the content server's.
    _main.Always({"<html>Please log in</html>"});
    _fallback.Always({"<html>Please log in</html>"});
    // The second round shows that a reply which is no package leaves the section open to yet
    // another attempt.
    for (int shown = 0; shown < 2; ++shown) {
        Sections::RefetchFailedSection(pip, Say("arrived"));
        Wait(0.1f);
        EXPECT_THAT(_main.TakeRequests(), ElementsAre("section_5")) << shown;
    }

    _main.Always({.status = 404});
    Sections::RefetchFailedSection(pip, Say("arrived"));
    Wait(0.1f);
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("section_5"));
    // The server's word holds for the run.
    ServeEverything(_main);
    Sections::RefetchFailedSection(pip, Say("arrived"));
    Wait(0.1f);
    EXPECT_THAT(_main.TakeRequests(), IsEmpty());

    // Unlike RefetchFailedSection, a direct load still asks after a 404, and it fills the section.
    Sections::LoadSectionInfo(pip->sectionOrder);
    Wait(0.1f);
    EXPECT_EQ(pip->catHeaderString, "section_5 header");
    Sections::RefetchFailedSection(pip, Say("arrived"));
    Sections::RefetchFailedSection(Sections::EmptySection(), Say("arrived"));
    Wait(0.1f);
    // Nothing was taken from the heard words earlier, so this covers every refetch above. The
    // single request below is the direct load's: neither the filled section nor the empty one
    // caused another.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("section_5"));
}

TEST_F(SectionDeliveryTest, ACatThatArrivesAfterAFetchDoesNotTakeAnothersPlace) {
    BuildSections();
    Sections::LoadSectionInfo(5);
    Sections::LoadSectionInfo(6);
    // The id changes with no frame or wait since the two loads, so their results meet sections
    // that have since been configured anew. The place of section_5 must stay without an image, and
    // section_6 must still reach its own.
    Tuning().SectionParameters["5"].SectionId = 50;
    GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
    Wait(0.1f);
    EXPECT_FALSE(Sections::GetSectionWithSectionId(4)->catImage);
    EXPECT_EQ(Sections::GetSectionWithSectionId(5)->catHeaderString, "section_6 header");
}

TEST_F(SectionDeliveryTest, AReplayedLevelGetsItsOwnSectionsObjective) {
    BuildSections();
    Prefs::SetLevel(60);
    // The callback shares ownership of the string, so it has somewhere to write however late it
    // runs.
    const auto objective = std::make_shared<std::string>();
    Sections::EnsureRandomLevelSectionInfoLoaded(
        Unbound([objective](const Section& section) { *objective = section.SectionObjectiveName; }));
    Wait(0.1f);
    // The expected section is looked up through the resolved level, so the test does not depend on
    // which level 60 resolves to.
    const int id = Sections::FindSectionByLevel(Sections::ResolveUnifiedLevel(60))->sectionId;
    EXPECT_EQ(*objective, "section_" + std::to_string(id) + " objective");
}

TEST_F(SectionDeliveryTest, TheNewLevelSystemsSectionNeedsNoServer) {
    // Set before the sections are built, so that the build already sees it.
    Tuning().NewLevelSystemConfig.IsActive = true;
    BuildSections();
    Sections::LoadSectionInfoForLoginLoadAction(Say("loaded"), Say("failed"));
    Wait(0.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    EXPECT_EQ(Sections::GetCurrentSection()->catHeaderString, "section_10000 header");
    EXPECT_THAT(_main.TakeRequests(), IsEmpty());
}

} // namespace
} // namespace lanternook
