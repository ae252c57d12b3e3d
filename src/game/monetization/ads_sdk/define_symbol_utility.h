/*
 * Fixes the build's traits at compile time, here a development build for Android, so that other
 * code can branch on them without preprocessor conditions.
 */
#pragma once

namespace lanternook {

/// What kind of build this is.
struct DefineSymbolUtility {
    static constexpr bool IsEditorBuild() { return false; }
    static constexpr bool IsLevelEditor() { return false; }
    static constexpr bool IsIOS() { return false; }
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsReleaseMode() { return false; }
    static constexpr bool IsDevelopmentMode() { return true; }
};

} // namespace lanternook
