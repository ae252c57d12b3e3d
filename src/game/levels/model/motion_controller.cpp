/*
 * Reads a motion out of the name of a picture's child and starts it as a linear tween along one
 * local axis. OnCreate picks the children whose names end in the symbol, and StartMotion splits
 * and checks one name. The LevelInfo and its picture must be in place before this component is
 * created.
 */
#include "game/levels/model/motion_controller.h"

#include "device/backend.h"
#include "device/device.h"
#include "engine/core/strings.h"
#include "game/levels/model/level_info.h"

namespace lanternook {
namespace {

constexpr char Symbol = '+';

} // namespace

void MotionController::OnCreate() {
    for (const Ref<Node>& child : GetNode().GetComponent<LevelInfo>().backgroundTransform->Children())
        if (child->name.ends_with(Symbol))
            StartMotion(*child);
}

void MotionController::StartMotion(Node& part) const {
    std::vector<std::string> pieces = Split(part.name, Symbol);
    // The closing symbol leaves an empty piece, which must not count as a parameter: "Boat+H+12+"
    // comes down to three pieces and is passed over.
    std::erase(pieces, "");
    if (pieces.size() < 4)
        return;

    const std::string& direction = pieces[1];
    const std::optional<int> destination = ParseInt(pieces[2]);
    const std::optional<int> seconds = ParseInt(pieces[3]);
    if (direction.size() != 1 || !destination || !seconds) {
        Device::Crashes().ReportNonFatal(
            Format("MotionController: Failed to parse parameters for child '{}' in Level '{}'. Expected format: "
                   "Name+Direction(char)+Destination(int)+Time(int)[+LoopType].",
                   part.name, GetNode().name));
        return;
    }
    // A single letter other than these two is skipped without a report, unlike a longer direction
    // or a number that does not parse.
    if (direction != "H" && direction != "V")
        return;

    const auto move = direction == "H" ? &Node::LocalMoveXTo : &Node::LocalMoveYTo;
    Tween motion = (part.*move)(static_cast<float>(*destination), static_cast<float>(*seconds));
    motion.Ease(Ease::Linear);
    // Without a fifth piece, or with an unknown one, the part moves once and stays at its
    // destination.
    const std::string loop = pieces.size() > 4 ? ToLower(pieces[4]) : "";
    if (loop == "restart" || loop == "yoyo")
        motion.Loop(Forever, loop == "yoyo" ? LoopType::Yoyo : LoopType::Restart);
}

} // namespace lanternook
