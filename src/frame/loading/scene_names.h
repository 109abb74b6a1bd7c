/*
 * Holds the scene names as constants, so that callers such as LoadingSceneController, which loads
 * kGame, share one spelling of the text that identifies a scene.
 */
#pragma once

namespace pg::SceneNames {

inline constexpr auto kPreload = "Preload";
inline constexpr auto kGame = "GameScene";
inline constexpr auto kEvents = "EventsScene";
inline constexpr auto kFruit = "FruitEvent";
inline constexpr auto kCactus = "CactusEvent";
inline constexpr auto kMushroom = "MushroomEvent";
inline constexpr auto kVegetable = "VegetableEvent";
inline constexpr auto kDeliveryMap = "FlowerDeliveryLevelMap";
inline constexpr auto kDeliveryGame = "FlowerDeliveryGame";

}  // namespace pg::SceneNames
