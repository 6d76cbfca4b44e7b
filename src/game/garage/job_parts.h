#pragma once

// The children of the job roots that steps of both controllers reach by their place.
namespace tt::garage {

enum EngineChild { kEngineCover, kPistonTray, kEngineCap, kEngineJug, kEngineFiller };
enum SteeringChild { kSteeringNuts, kSteeringInside, kSteeringBrush };

inline constexpr int kEngineNutCount = 4;    // the first children of kEngineCover
inline constexpr int kSteeringNutCount = 3;  // the first children of kSteeringNuts
inline constexpr int kSteeringCover = 3;     // the child after them

}  // namespace tt::garage
