/*
 * Starts the game, then carries out one JSON command per call of Run. A line is parsed, its "do"
 * is looked up in the Commands table, and the function found there adds to a reply that already
 * holds "ok". Failures travel up as exceptions until Run makes replies of them. A quit request is
 * acted on only after the command has returned, and _hasQuit then turns later commands away.
 */
#include "drive/driver.h"

#include "device/local/call_log.h"
#include "device/local/script.h"
#include "drive/commands.h"
#include "engine/app/application.h"
#include "engine/app/frame.h"
#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/net/http.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/preferences.h"

namespace lanternook {
namespace {

struct Command {
    std::string_view name;
    void (*run)(const Arguments&, commands::Reply&);
};

constexpr Command Commands[] = {
    {"wait", commands::Wait},   {"focus", commands::Focus}, {"clock", commands::MoveClock}, {"quit", commands::Quit},
    {"tap", commands::Tap},     {"drag", commands::Drag},   {"pinch", commands::Pinch},     {"type", commands::Type},
    {"see", commands::See},     {"shot", commands::Shot},   {"set", commands::Set},         {"calls", commands::Calls},
    {"prefs", commands::Prefs}, {"find", commands::Find},   {"miss", commands::Miss},
};

struct FrameWrapper {
    Action runFrame;
};

void StorePreferences(const Json& values) {
    for (const auto& [key, value] : values.Members()) {
        // Tested before IsNumber, so that 3 is stored as an int and 0.5 as a float.
        if (value.GetKind() == Json::Kind::Integer)
            Preferences::SetInt(key, value.AsInt());
        else if (value.IsNumber())
            Preferences::SetFloat(key, value.AsFloat());
        else if (value.IsBool())
            Preferences::SetInt(key, value.AsBool());
        else if (value.IsNull())
            Preferences::DeleteKey(key);
        else
            Preferences::SetString(key, value.AsPlainText());
    }
}

/// The device's services log their own calls; sounds and web requests are the engine's.
void LogEngineCalls() {
    Audio::Played().Add([](const AudioClip& clip) { CallLog::Add({"sound", clip.name}); });
    Http::Sent().Add([](const HttpRequest& request) {
        CallLog::Add({"http", request.url, ToJsonValue(request.form.value_or(HttpForm()))});
    });
}

} // namespace

Driver::OwnGlobals::~OwnGlobals() {
    ResetGlobals();
}

// Everything the options set is in place before StartGame, so the game's start already sees it. If
// a step throws, _globals has been constructed, and its destructor still resets the globals.
Driver::Driver(const DriveOptions& options) {
    PlayerFolder::Open(options.playerFolder);
    Background::SetLockstep(true);
    WallClock::Set(options.now.value_or(WallClock::Now()));
    DeviceScript::Get().remoteValues = options.remote.Members();
    DeviceScript::Get().Set(options.set);
    LogEngineCalls();
    StorePreferences(options.prefs);
    StartGame(options.start);
    Step();
}

Json Driver::Run(std::string_view line) {
    try {
        return CarryOut(Json::Parse(line));
    } catch (const std::exception& error) {
        // A fresh reply: members that the command added before it threw are dropped, but frames it
        // has stepped stay played.
        return Json::Map{{"ok", false}, {"error", error.what()}};
    }
}

Json::Map Driver::CarryOut(const Json& command) {
    if (_hasQuit)
        throw CommandError("the game has quit");
    const std::string name = command["do"].AsPlainText();
    const Command* const found = std::ranges::find(Commands, name, &Command::name);
    if (found == std::end(Commands))
        throw CommandError(Format("do: there is no command {}", name));

    commands::Reply reply{{"ok", true}};
    found->run(Arguments(command), reply);
    if (Application::IsQuitRequested() && !Quit())
        throw CommandError("the preferences could not be saved");
    return reply;
}

bool Driver::Quit() {
    // The exchange yields the old flag: false on the first call, so StopGame runs and decides the
    // result; true from then on, so the game is not stopped twice.
    return std::exchange(_hasQuit, true) || StopGame();
}

void Driver::Step() {
    if (const Action& runFrame = Global<FrameWrapper>().runFrame)
        runFrame();
    else
        StepFrame(FrameTime);
}

void Driver::WrapFrames(Action runFrame) {
    Global<FrameWrapper>().runFrame = std::move(runFrame);
}

void Driver::Wait(double seconds) {
    // A quit request ends the wait early, so that CarryOut can stop the game without playing the
    // remaining frames.
    for (long frames = FramesIn(seconds); frames > 0 && !Application::IsQuitRequested(); --frames)
        Step();
}

long Driver::FramesIn(double seconds) {
    if (seconds < 0)
        throw CommandError("seconds: cannot be negative");
    // FrameTime is a float slightly above 1/60, so 0.25 seconds give just under 15 frames;
    // truncating would lose one.
    return std::lround(seconds / FrameTime);
}

} // namespace lanternook
