/*
 * Keeps the one shared record of a tool run and turns its level text into a flat list of ids.
 */
#include "game/services/tools/tool_run.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/data/json_value.h"

namespace lanternook {

ToolRun& ToolRun::Get() {
    return Global<ToolRun>();
}

std::vector<std::string> ToolRun::LevelIds() const {
    if (levelSectionString.empty())
        return levelString.empty() ? std::vector<std::string>{} : Split(levelString, ',');

    std::vector<std::string> ids;
    const Json sections = Json::Parse(levelSectionString);
    // Sections are looked up by the keys "1", "2" and so on, so ids come in number order. An entry
    // "3-cat" yields "cat".
    for (std::size_t number = 1; number <= sections.Members().size(); ++number)
        for (const std::string& entry : Split(sections[std::to_string(number)]["levels"].AsString(), ','))
            ids.push_back(Contains(entry, "-") ? Split(entry, '-')[1] : entry);
    return ids;
}

void ToolRun::Abandon() {
    ++failures;
    isFinished = true;
}

} // namespace lanternook
