#pragma once

#include "engine/core/signal.h"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace lanternook {

/// The player's files cannot be used now. The message is written for the player.
struct StorageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The player's progress and settings: integers, floats and texts by key. A read of a missing key, or of the wrong
/// type, gives the default. Nobody asks for a save: each frame's writes reach the file together or not at all. Until a
/// file is opened they live in memory only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static const Values& All();

    /// Replaces what is in memory by the file's contents. A damaged file is set aside and the game starts afresh; one
    /// that merely cannot be read or written is left as it is, and `StorageError` is thrown.
    static void Open(const std::filesystem::path& file);
    /// The engine's commit phase. Writes that fail are kept and tried again a second later.
    static void Commit();
    /// A last commit, before the program ends. False when something could not be saved. What waits on `WhenStored`
    /// is not run.
    static bool Close();
    /// Runs `action` in the commit phase once every write made so far has reached the file: at the end of this frame,
    /// or as soon as a retried save succeeds. Until a file is opened, at the end of the frame. Whoever tells another
    /// party of what the player was given waits for this.
    static void WhenStored(std::function<void()> action);
    /// Carries a message for the player when saving starts to fail.
    static Signal<std::string_view>& SavingFailed();
};

} // namespace lanternook
