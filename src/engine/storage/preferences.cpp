/*
 * Keeps the preferences in memory and sends changes to the file in batches. Reads and writes work
 * on the map alone, and each real change also notes its key. `Commit` has `Save` write the noted
 * keys, and runs the waiting actions only after that has succeeded. A failed save keeps the keys,
 * so later changes join the same retry.
 */
#include "engine/storage/preferences.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/storage/preferences_file.h"

#include <optional>
#include <vector>

namespace lanternook {
namespace {

constexpr double SecondsBetweenAttempts = 1;

// A key in `changedKeys` that is not in `values` is one to delete from the file.
struct PreferencesState {
    Preferences::Values values;
    std::set<std::string> changedKeys;
    std::unique_ptr<PreferencesFile> file;
    /// Set while saving fails.
    std::optional<double> nextAttempt;
    Signal<std::string_view> savingFailed;
    /// Waiting for the writes made before them to be saved.
    std::vector<std::function<void()>> whenStored;
};

// Null for a missing key and for one of another type: after `SetInt("a", 1)`, `GetFloat("a", 5)`
// gives 5.
template <class T>
const T* Find(std::string_view key) {
    const auto found = Preferences::All().find(key);
    return found == Preferences::All().end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Preferences::Value value) {
    auto& state = Global<PreferencesState>();
    const auto [entry, isNew] = state.values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without `isNew` a first `SetInt(key, 0)` would look
    // unchanged and not be saved. The comparison covers the type too: int 1 and float 1 differ.
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    state.changedKeys.insert(entry->first);
}

bool Save(PreferencesState& state) {
    try {
        // With no file there is nothing to fail: the keys are dropped and the save counts as done.
        if (state.file && !state.changedKeys.empty())
            state.file->Write(state.changedKeys, state.values);
        state.changedKeys.clear();
        state.nextAttempt.reset();
        return true;
    } catch (const StorageError& error) {
        // Only the first failure in a row is reported. Failing at 10 s sets the next attempt to 11
        // s and tells the player; failing again at 11 s just moves it to 12 s.
        if (!std::exchange(state.nextAttempt, Time::Elapsed(Clock::Real) + SecondsBetweenAttempts)) {
            Console::Error(error.what());
            Guard([&] { state.savingFailed(error.what()); });
        }
        return false;
    }
}

} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto* const value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto* const value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* const value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return All().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    auto& state = Global<PreferencesState>();
    if (auto entry = state.values.extract(std::string(key)))
        state.changedKeys.insert(std::move(entry.key()));
}

void Preferences::DeleteAll() {
    while (!All().empty())
        DeleteKey(All().begin()->first);
}

const Preferences::Values& Preferences::All() {
    return Global<PreferencesState>().values;
}

void Preferences::Open(const std::filesystem::path& file) {
    auto& state = Global<PreferencesState>();
    Values values;
    // Read into a local first: if this throws, the values and changed keys in memory stay as they
    // were.
    state.file = PreferencesFile::Open(file, values);
    state.values = std::move(values);
    state.changedKeys.clear();
}

void Preferences::Commit() {
    auto& state = Global<PreferencesState>();
    if (Time::Elapsed(Clock::Real) < state.nextAttempt.value_or(0) || !Save(state))
        return;
    // An action may write or wait again; those are for the next commit.
    for (auto& action : std::exchange(state.whenStored, {}))
        Guard(action);
}

bool Preferences::Close() {
    auto& state = Global<PreferencesState>();
    // Tries at once, even if a retry is not due yet.
    const bool isSaved = Save(state);
    state.file.reset();
    state.whenStored.clear();
    return isSaved;
}

void Preferences::WhenStored(std::function<void()> action) {
    Global<PreferencesState>().whenStored.push_back(std::move(action));
}

Signal<std::string_view>& Preferences::SavingFailed() {
    return Global<PreferencesState>().savingFailed;
}

} // namespace lanternook
