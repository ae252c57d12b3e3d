#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lanternook {

/// What a tool scene is to go through, and how far it is.
struct ToolRun {
    static ToolRun& Get();

    /// Those of the sections text if there is one, and otherwise those of `levelString`. Throws `JsonError`.
    std::vector<std::string> LevelIds() const;
    /// Ends the run as a failure.
    void Abandon();

    /// In the form of the remote configuration's sections.
    std::string levelSectionString;
    /// Ids joined by commas.
    std::string levelString;
    std::filesystem::path screenshotFolder = "Assets/Screenshots/";

    int failures = 0;
    bool isFinished = false;
};

} // namespace lanternook
