#pragma once

#include "engine/core/delegate.h"
#include "engine/packages/package.h"
#include "game/levels/content/level_template.h"
#include "game/levels/sections/section_info.h"

namespace lanternook {

/// What a package holds: a level or, when its name begins with "section", a section's asset. The other is null. Copies
/// share the pictures, which stay compressed until they are drawn.
struct ContentTemplate {
    /// Throws `ContentError` unless the zip holds a sound template of that name, and of the kind that the name
    /// promises.
    static ContentTemplate Read(const std::string& name, std::string_view zip,
                                PictureCheck check = PictureCheck::Header);

    std::shared_ptr<const LevelTemplate> level;
    std::shared_ptr<const SectionInfo> section;
};

using TemplateCallback = Delegate<void(const ContentTemplate&)>;

} // namespace lanternook
