// The agreement between the game and its content: the names in the scene, the layers and tags, and where each
// part lies in a map or car template. Content builds to these numbers and the game looks things up by them.
#pragma once

#include <array>

namespace game {

inline constexpr int kLaneCount = 4;
inline constexpr int kRivalCount = 5;
inline constexpr int kCarCount = kRivalCount + 1;
inline constexpr int kPodiumPlaces = 3;
inline constexpr int kCarModelCount = 7;
inline constexpr int kWheelStyleCount = 10;
inline constexpr int kPaintCount = 12;

namespace scene_name {
inline constexpr char kCamera[] = "Main Camera";
inline constexpr char kCanvas[] = "Canvas";
inline constexpr char kUiCamera[] = "UICamera";
inline constexpr char kSdkHolder[] = "ZoltUtilsPar";
inline constexpr char kPrivacyWidget[] = "PrivacyWidget";
inline constexpr char kMoreGamesWidget[] = "MoreGamesWidget";
inline constexpr char kMap[] = "Map";
inline constexpr char kPlayerCar[] = "PlayerCar_Game";
inline constexpr char kRivals[] = "AICar_Game";
inline constexpr char kLoadingBar[] = "Gameloading";
}  // namespace scene_name

namespace resource {
inline constexpr char kScene[] = "Scene";
inline constexpr char kWind[] = "windtexiao";
inline constexpr char kLoading[] = "Loading";
inline constexpr char kIcon[] = "Icon";
}  // namespace resource

namespace layer {
inline constexpr int kScenery = 0;
inline constexpr int kShowroom = 5;
inline constexpr int kCar = 8;
inline constexpr int kShield = 9;
inline constexpr int kRoad = 10;
inline constexpr int kExplosive = 11;
inline constexpr int kBlinkingCar = 12;  ///< A car whose shield has just absorbed a blast.
}  // namespace layer

namespace tag {
inline constexpr char kCar[] = "Car";
inline constexpr char kExplosive[] = "Baozha";
inline constexpr char kRoad[] = "Map";
inline constexpr char kTwistingRoad[] = "xuanzhuan";
}  // namespace tag

/// Children of a map template.
namespace map_layout {
inline constexpr int kStartSlots = 0;
inline constexpr int kFinishSlots = 1;
inline constexpr int kFinishCamera = 2;
inline constexpr int kVictory = 3;
}  // namespace map_layout

namespace car_layout {
// Children of the root.
inline constexpr int kBody = 0;
inline constexpr int kAudio = 1;

// Children of the body. Those between the paint and the trail are content's own.
inline constexpr int kWheelColliders = 0;
inline constexpr int kWheelGroups = 1;
inline constexpr int kRayOrigin = 2;
inline constexpr int kSmoke = 3;
inline constexpr int kNitro = 4;
inline constexpr int kHit = 5;
inline constexpr int kExplosion = 6;
inline constexpr int kShield = 7;
inline constexpr int kRankLabel = 8;
inline constexpr int kPaint = 9;
inline constexpr int kTrail = 17;

// Wheel colliders and wheel groups, left before right.
inline constexpr int kWheelCount = 4;
inline constexpr std::array kFrontWheels{0, 1};
inline constexpr std::array kRearWheels{2, 3};

inline constexpr int kWheelStyles = 0;            ///< Below a wheel group: holds the ten styles.
inline constexpr std::array kNitroFlames{1, 2};   ///< Below the nitro effect: one for each rear wheel.
inline constexpr int kShieldBubble = 0;           ///< Below the shield.
inline constexpr std::array kShieldCount{0, 0};   ///< Path from the shield to its text.
inline constexpr int kRankText = 0;               ///< Below the rank label.
inline constexpr std::array kTrailRibbons{0, 1};  ///< Below the trail.

// Audio sources, in order below the audio group.
inline constexpr int kEngineSound = 0;
inline constexpr int kLandingSound = 1;
inline constexpr int kCrashSound = 2;
inline constexpr int kBrakeSound = 3;
inline constexpr int kSoundCount = 4;
}  // namespace car_layout

namespace camera_layout {
inline constexpr int kWind = 0;  ///< Child of the camera.
inline constexpr int kWindLayers = 3;

// Audio sources on the camera.
inline constexpr int kMusic = 0;
inline constexpr int kWinSound = 1;
inline constexpr int kOverSound = 2;
inline constexpr int kSoundCount = 3;
}  // namespace camera_layout

}  // namespace game
