#pragma once

#include <exception>
#include <optional>

namespace lanternook {

struct AttributionInfo;

/// The one place that turns what happens in the game into analytics, attribution and crash reports. Names and spellings
/// are those that the dashboards know, odd ones included.
class LogManager {
public:
    /// Listens for the rest of the run. The bus and the logger must be registered.
    static void Initialize();

    /// Asks which campaign brought the player, unless analytics has been told already.
    static void AdjustCampaignEventToFirebase();
    /// The answer to that. While there is no campaign or no backend it stores nothing, so the next ask goes through.
    static void OnAttribution(const std::optional<AttributionInfo>& attribution);

    /// Writes an error that the game survived to the console, and reports it as non-fatal.
    static void LogException(const std::exception& exception);
};

} // namespace lanternook
