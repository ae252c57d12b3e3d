/*
 * Answers the commands that look at the game: See fills the reply with the scene, the open dialog,
 * the texts and the buttons, and Shot draws a frame into a PNG file. The button names reported
 * here are the ones that a tap command accepts.
 */
#include "device/local/dialogs.h"
#include "drive/commands.h"
#include "engine/app/frame.h"
#include "engine/core/enums.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/window/offscreen.h"

namespace lanternook::commands {
namespace {

Json Sighting(const char* member, const std::string& label, Vec2 position) {
    return Json::Map{{member, label}, {"x", position.x}, {"y", position.y}};
}

/// Named as the members of `set` are: "rewarded", "signIn".
Json OpenDialog() {
    const std::optional<DialogKind> kind = Dialogs::Current();
    // Null stands for no dialog, so the member is there either way.
    if (!kind)
        return nullptr;
    const std::string_view name = EnumName(*kind);
    // Only the first letter is lowered; capitals further in stay.
    return ToLower(name.substr(0, 1)).append(name.substr(1));
}

} // namespace

void See(const Arguments&, Reply& reply) {
    reply["scene"] = Scene::Name();
    reply["dialog"] = OpenDialog();
    SeeGame(reply);
    // Set before the loop, so that a screen without texts still gives an empty list.
    reply["texts"] = Json::List();
    for (const SeenText& text : VisibleTexts())
        reply["texts"].Add(Sighting("text", text.text, text.position));
    reply["buttons"] = Json::List();
    for (const ReachableButton& button : ReachableButtons())
        reply["buttons"].Add(Sighting("name", button.name, button.position));
}

void Shot(const Arguments& arguments, Reply&) {
    const int width = arguments.Find<int>("width").value_or(Offscreen::DefaultWidth);
    // A screen 1080 wide allows widths from 1 to 2160.
    const int widest = 2 * static_cast<int>(Screen::Width());
    if (width < 1 || width > widest)
        throw CommandError(Format("width: must be from 1 to {}", widest));
    DrawList list;
    RecordFrame(list);
    Offscreen::SavePng(list, arguments.Get<std::string>("file"), width);
}

} // namespace lanternook::commands
