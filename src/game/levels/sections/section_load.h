#pragma once

#include "engine/core/object.h"
#include "game/levels/content/content_template.h"
#include "game/levels/sections/section.h"

namespace lanternook {

/// One request for a section's asset. It fills the section's record, or gives it the unknown cat, and then runs one of
/// its two callbacks. It keeps itself alive until then.
class SectionLoad : public Object {
public:
    enum class Kind { NormalSection, LegendarySection, EpicSection };

    SectionLoad(Kind kind, SectionPtr section, const Action& onLoaded = {}, const Action& onFailed = {});

    static bool IsLocal(const Section& normalSection);

    /// The first normal sections, and the new level system's only one, come with the game. The others are downloaded.
    void Start();

private:
    std::string AssetName() const;
    void Download();
    void OnLocalLoaded(const ContentTemplate& content);
    void OnLocalFailed();
    void OnDownloaded(const ContentTemplate& content);
    void OnDownloadFailed();
    void Fill(const ContentTemplate& content);
    void Fail();
    std::vector<SectionPtr> Records() const;

    Kind _kind;
    SectionPtr _section;
    Action _onLoaded;
    Action _onFailed;
};

} // namespace lanternook
