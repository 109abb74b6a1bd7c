#pragma once

/// Everything that a publisher sets for a build. An empty address means that there is none.
namespace pg::BuildSettings {

inline constexpr auto kProductName = "Petalgrove";
inline constexpr auto kAppIdentifier = "org.example.petalgrove";
inline constexpr auto kAppVersion = "1.0.0";

/// The library that the game's own classes belong to in record files.
inline constexpr auto kRecordLibraryName = "Petalgrove";

inline constexpr auto kSupportEmail = "support@petalgrove.example";
inline constexpr auto kStorePageUrl = "https://petalgrove.example/store";

}  // namespace pg::BuildSettings
