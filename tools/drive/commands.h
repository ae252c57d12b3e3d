#pragma once

#include "engine/data/json.h"

namespace lanternook {

/// A command that cannot be carried out. The message becomes the reply's "error".
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One command's members, read with errors that name the member.
class Arguments {
public:
    explicit Arguments(const Json& command);

    template <class T>
    T Get(std::string_view name) const {
        const std::optional<T> value = Find<T>(name);
        if (!value)
            ThrowMissing(name);
        return *value;
    }

    template <class T>
    std::optional<T> Find(std::string_view name) const {
        std::optional<T> value;
        JsonFields::Reading(_members)(name, value);
        return value;
    }

    /// Written [x, y].
    Vec2 Point(std::string_view name) const;
    /// All but "do".
    const Json& All() const { return _members; }

private:
    [[noreturn]] static void ThrowMissing(std::string_view name);

    Json _members;
};

/// Each command adds its own members to the reply. The table of their names is in driver.cpp.
namespace commands {

using Reply = Json::Map;

// time_commands.cpp
void Wait(const Arguments&, Reply&);
void Focus(const Arguments&, Reply&);
void MoveClock(const Arguments&, Reply&);
void Quit(const Arguments&, Reply&);

// touch_commands.cpp
void Tap(const Arguments&, Reply&);
void Drag(const Arguments&, Reply&);
void Pinch(const Arguments&, Reply&);
void Type(const Arguments&, Reply&);

// look_commands.cpp
void See(const Arguments&, Reply&);
void Shot(const Arguments&, Reply&);

// game_commands.cpp
void Find(const Arguments&, Reply&);
void Miss(const Arguments&, Reply&);
/// The part of `See` that knows of levels and popups.
void SeeGame(Reply&);

// device_commands.cpp
void Set(const Arguments&, Reply&);
void Calls(const Arguments&, Reply&);
void Prefs(const Arguments&, Reply&);

} // namespace commands
} // namespace lanternook
