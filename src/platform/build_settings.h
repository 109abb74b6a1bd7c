#pragma once

/// Everything that a publisher sets for a build. An empty address means that there is none.
namespace pg::BuildSettings {

inline constexpr auto kProductName = "Petalgrove";
inline constexpr auto kAppIdentifier = "org.example.petalgrove";
inline constexpr auto kAppVersion = "1.0.0";

/// The library that the game's own classes belong to in record files.
inline constexpr auto kRecordLibraryName = "Petalgrove";

inline constexpr auto kSupportEmail = "support@petalgrove.example";
inline constexpr auto kStoreHost = "https://petalgrove.example";

/// The address of a JSON object with the remote configuration.
inline constexpr auto kRemoteConfigUrl = "";
/// Scheme and host of the server that tells the time, such as "https://backend.petalgrove.example".
inline constexpr auto kBackendHost = "";

inline constexpr auto kBannerAdUnit = "house/banner";
inline constexpr auto kInterstitialAdUnit = "house/interstitial";
inline constexpr auto kRewardedAdUnit = "house/rewarded";
/// The identifiers of the devices that are served test ads, separated by blanks.
inline constexpr auto kAdTestDevices = "";
inline constexpr auto kAdMediationKey = "";

inline constexpr auto kGamesServiceName = "Local";
inline constexpr auto kCloudSaveName = "cloud-record";

}  // namespace pg::BuildSettings
